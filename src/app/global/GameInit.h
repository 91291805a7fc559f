#pragma once

namespace zq {

/// Builds the services that the screens need from the login scene on. A second call changes nothing.
void GameInit();

} // namespace zq
