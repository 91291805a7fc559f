#pragma once

#include <string_view>

namespace zq {

/// Builds the settings, the shared tables and the session object, which every screen relies on.
/// Throws `std::invalid_argument` when the settings are wrong.
void installFrameServices(std::string_view settingsJson = "{}");

} // namespace zq
