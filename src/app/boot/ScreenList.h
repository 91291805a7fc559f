#pragma once

namespace zq {

/// Fills `g_screens` with every scene and table of the client.
void registerScreens();

} // namespace zq
