#pragma once

#include "engine/ui/Panel.h"

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>

namespace zq {

// Turns the JSON of docs/assets.md into nodes. Both throw on a description that breaks its rules.

/// Gives `node` the keys of a panel, and its children.
void readRoot(Panel& node, const nlohmann::json& description);
void readChildren(Node& parent, const nlohmann::json& descriptions);

/// The value that stands beside a name in a table; throws for an unknown name.
template <class T, std::size_t N>
[[nodiscard]] T lookUp(const std::pair<std::string_view, T> (&table)[N], std::string_view name) {
    for (const auto& [key, value] : table)
        if (key == name)
            return value;
    throw std::runtime_error("unknown word \"" + std::string(name) + '"');
}

} // namespace zq
