#include "app/boot/Lifecycle.h"

#include "app/global/AudioMgr.h"
#include "app/global/GameGlobal.h"
#include "app/language/Language.h"
#include "app/network/AppEvents.h"
#include "app/network/EventManager.h"
#include "app/popMsg/PopMsg.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/scene/Input.h"

namespace zq {
namespace {

/// Ahead of the screens' own handlers.
constexpr int kBackKeyPriority = -1;

void leaveTable() {
    if (g_gameGlobal->isPlayingGameMatch())
        ShowConfirmBox(Language::GAME_NOTRETRUNLOBBY);
    else
        g_gameGlobal->backToLobby();
}

} // namespace

Lifecycle::Lifecycle() {
    foreground_ = engine().foregroundChanged.connect(
        [this](bool inFront) { inFront ? applicationWillEnterForeground() : applicationDidEnterBackground(); });
    backKey_ = input().onKeyReleased(
        [this](Key key) {
            if (key == Key::Back)
                onBack();
        },
        kBackKeyPriority);
}

void Lifecycle::applicationDidEnterBackground() {
    if (!g_gameGlobal->isPaying())
        PauseAudio();
    EnterForegroundTime.reset();
}

void Lifecycle::applicationWillEnterForeground() {
    EnterForegroundTime = wallClock().seconds();
}

void Lifecycle::onBack() const {
    // The press that leaves another app must not act here too.
    if (!EnterForegroundTime || EnterForegroundTime == wallClock().seconds())
        return;
    if (g_gameGlobal->isPaying()) {
        if (GlobalEventManager)
            GlobalEventManager->onEvent(CLOSE_H5_PAYING);
    } else if (g_gameGlobal->getGameScene()) {
        ShowConfirmCancelBox(Language::TIPS_LEAVEROOM2, {.confirmFunc = leaveTable});
    } else {
        ShowConfirmCancelBox(Language::isExitGame, {.confirmFunc = GameGlobal::exitGame});
    }
}

} // namespace zq
