/*
 * Shows a player with up to four prop buttons and sends the chosen prop to that player's server
 * position. `onCreate` fills the popup and takes over the session's cooldown flag; from then on
 * each cooldown event reaches `btnAct`, which renews `blocked_` and the shades on the buttons.
 * `btnEvent` looks at `blocked_` before it sends anything.
 */
#include "app/zelqorix/common/GamePlayerLayer.h"

#include "app/global/GameGlobal.h"
#include "app/language/Language.h"
#include "app/msg/ShopMsgs.h"
#include "app/popMsg/PopMsg.h"
#include "app/zelqorix/common/KwUtils.h"
#include "app/zelqorix/common/PropCooldown.h"
#include "app/zelqorix/common/SeatEffects.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gauges.h"

#include <fmt/core.h>

namespace zq {
namespace {

constexpr std::size_t kPropButtons = 4;
constexpr double kNameWidth = 3;

} // namespace

GamePlayerLayer* GamePlayerLayer::openAt(int seat) {
    const Scene* scene = director().runningScene();
    auto* popup = scene ? scene->child<GamePlayerLayer>(NAME) : nullptr;
    return popup && popup->getPlayerLayerTablePos() == seat ? popup : nullptr;
}

void GamePlayerLayer::onCreate() {
    setName(NAME);
    get<Label>("bg/name").setText(seatName(playerInfo_.playerName, kNameWidth));
    showAvatar(get("head_bg"), playerInfo_.headImg);
    offerProps();

    // The next tick of the cooldown tells how long it still lasts.
    blocked_ = g_gameGlobal->getHuDongCountDown();
    hold(events().listen(EVENT_PROP_COOLDOWN, [this](int seconds) { btnAct(seconds); }));

    // The table stays usable: a touch beside the popup closes it and goes on to what it hit.
    Node& outside = *getResourceNode();
    outside.setSwallowTouches(false);
    outside.onTouch([this](const Touch& touch) {
        // The avatar is held weakly and may be gone by now; then only the popup's own box counts.
        const bool onAvatar = headBgNode_ && headBgNode_->worldBox().contains(touch.position);
        if (touch.phase == TouchPhase::Ended && !onAvatar && !get("bg").worldBox().contains(touch.position))
            removeFromParent();
    });
    showZoom(get("bg"));
}

void GamePlayerLayer::offerProps() {
    const auto& props = g_gameGlobal->getPropList();
    get("noProps").setVisible(props.empty());
    // Props beyond the fourth are not offered, and a button without a prop stays as it was laid
    // out. `btnAct` shades only the buttons listed here.
    for (std::size_t i = 0; i < std::min(props.size(), kPropButtons); ++i) {
        const int itemID = props[i].itemID;
        auto& button = get<Button>(fmt::format("propBtn_{}", i + 1));
        button.setVisible(true);
        button.setTag(itemID);
        button.setImage(propIcon(itemID));
        button.onClick([this, itemID] { btnEvent(itemID); });
        btnList_.push_back(&button);
    }
}

int GamePlayerLayer::getPlayerLayerTablePos() const {
    return KwUtils::getClientTablePos(playerInfo_.tablePos);
}

void GamePlayerLayer::btnAct(int seconds) {
    blocked_ = seconds > 0;
    // With 7 of 10 seconds left the shade starts at 70 percent and runs down to 0 in those 7 s.
    // Each event stops the old run and starts a new one, so the shade keeps to the count.
    const float percent = 100.f * seconds / kPropCooldownSeconds;
    for (Node* button : btnList_) {
        auto& shade = button->get<RadialTimer>("progressNow");
        shade.stopAllActions();
        shade.setVisible(true);
        shade.setPercent(percent);
        shade.run({act::progress(seconds, percent, 0), act::hide()});
    }
}

void GamePlayerLayer::btnEvent(int itemID) {
    if (blocked_)
        return ShowToastMsg(Language::GAME_EXPRESSION_CD);
    sendTalk(TalkType::Prop, itemID, playerInfo_.tablePos);
    removeFromParent();
}

} // namespace zq
