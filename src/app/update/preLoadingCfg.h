#pragma once

#include <string_view>

namespace zq::preLoadingCfg {

/// Loaded before the login scene. "#name" is the sheet of "name.png" and "name.plist".
inline constexpr std::string_view images[] = {"#kw_common/res/common"};

} // namespace zq::preLoadingCfg
