/*
 * Holds a restart request as one flag, which taking it clears.
 */
#include "host/Restart.h"

#include <utility>

namespace zq {
namespace {

constinit bool requested = false;

} // namespace

void AppDelegateReStartGame() {
    requested = true;
}

bool takeRestartRequest() {
    return std::exchange(requested, false);
}

} // namespace zq
