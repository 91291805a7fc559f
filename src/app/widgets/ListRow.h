#pragma once

#include "app/msg/Amount.h"
#include "engine/ui/Label.h"

// Writing the cells of a list's row: labels that are found by name.
namespace zq {

Label& setCell(const Node& row, std::string_view cell, std::string_view text);

/// 1050 shows as "₹10.5".
void setRupeeCell(const Node& row, std::string_view cell, Amount amount);

/// "+10.5" in green from 0 up, else "-10.5" in red.
void setSignedCell(const Node& row, std::string_view cell, Amount amount);

} // namespace zq
