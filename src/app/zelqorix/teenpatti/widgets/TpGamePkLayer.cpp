/*
 * Fills the side-show question with both players and holds the chosen answer until the popup has
 * closed. A button hands its callback to btnEvent(), which stores it, stops the timer and starts
 * closing; onClosed() then runs it.
 */
#include "app/zelqorix/teenpatti/widgets/TpGamePkLayer.h"

#include "app/global/GameGlobal.h"
#include "app/zelqorix/common/SeatEffects.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace zq::teenpatti {
namespace {

void showPlayer(Node& head, std::string_view name, int headImg) {
    head.get<Label>("userName").setText(name);
    showAvatar(head.get("head_icon"), headImg);
}

} // namespace

TpGamePkLayer::TpGamePkLayer(const SimplePlayer& attackPyUserInfo, std::function<void()> agreeCallback,
                             std::function<void()> refuseCallback)
    : ZoomPopup(RESOURCE_FILENAME) {
    const GamePlayerVO& me = g_gameGlobal->getMyselfInfo();
    showPlayer(get("head_bg_1"), attackPyUserInfo.playerName, attackPyUserInfo.headImg);
    showPlayer(get("head_bg_2"), me.playerName, me.headImg);
    get<Label>("contentBg/text").setText(fmt::format("Alager {} requested a side show", attackPyUserInfo.playerName));
    // The callbacks are captured by value because the constructor's parameters are gone by the
    // time a button is pressed.
    createResoueceBinding({
        {"btnAgree", [this, agreeCallback] { btnEvent(agreeCallback); }},
        {"btnRefuse", [this, refuseCallback] { btnEvent(refuseCallback); }},
    });
    showZoom(get("contentBg"));
}

void TpGamePkLayer::btnEvent(std::function<void()> answer) {
    // Stored before close(), since onClosed() reads it.
    answer_ = std::move(answer);
    // An answer in the last moment beats the automatic refusal, which the seat runs on this node.
    stopAllActions();
    close();
}

void TpGamePkLayer::onClosed() {
    // Stays empty when no button was pressed, and then closing sends nothing from here.
    if (answer_)
        answer_();
}

} // namespace zq::teenpatti
