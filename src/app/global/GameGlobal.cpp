#include "app/global/GameGlobal.h"

#include "app/global/images/ImageDownloader.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <utility>

namespace zq {

GameGlobal::GameGlobal() {
    clearRemoteImageCache();
}

double GameGlobal::getTime() {
    return wallClock().now();
}

void GameGlobal::countTime(std::string_view label) {
    const double now = getTime();
    logInfo("{}, delay time: {:.3f}", label, now - std::exchange(lastCount_, now));
}

} // namespace zq
