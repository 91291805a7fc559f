#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// A picture, glyph, clip or the like was asked for and is not there. The game goes on without it; tests fail on it.
void reportMissing(std::string_view kind, std::string_view name);

/// What has been reported since the engine started, each once.
[[nodiscard]] const std::vector<std::string>& missingResources();

} // namespace zq
