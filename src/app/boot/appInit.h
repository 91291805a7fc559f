#pragma once

namespace zq {

/// Prepares the download folder, the versions, the user record and the Back key.
/// The first start of a new package only drops the former one's downloads and asks for a restart.
void appInit();

} // namespace zq
