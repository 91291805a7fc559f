#pragma once

#include <string_view>

namespace zq::rummy {

/// The tallest table picture that leaves the top bar its room: a 4:3 screen gets a taller felt, not an empty band.
[[nodiscard]] std::string_view tablePicture(float screenHeight);

} // namespace zq::rummy
