/*
 * Plays the result of a show as a chain in which each step starts the next. onCreate() builds both
 * sides and slides the panels in, the winner's slide starts the versus animation, and an event in
 * that brings the verdict. After a hold the hands fly back to their seats, the seats are told and
 * the layer removes itself. The callback from setCallback() waits for the end of the hold, which
 * holdEnded_ records.
 */
#include "app/zelqorix/teenpatti/widgets/TpGamePkResultLayer.h"

#include "app/zelqorix/common/SeatEffects.h"
#include "app/zelqorix/teenpatti/model/TpConstant.h"
#include "app/zelqorix/teenpatti/utils/TpCards.h"
#include "app/zelqorix/teenpatti/widgets/TpHandCardNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace zq::teenpatti {
namespace {

// From the centre of the screen.
constexpr Vec2 kLoserPanel{-300, 0};
constexpr Vec2 kWinnerPanel{300, -30};
constexpr Vec2 kLoserHand{-220, 0};
constexpr Vec2 kWinnerHand{220, -30};
constexpr Vec2 kVersus{0, -20};

constexpr float kHandScale = 0.6f;
constexpr float kCardSpread = 20;
constexpr double kSlideSeconds = 0.2;
constexpr double kHoldSeconds = 2;
constexpr double kNameWidth = 10;

} // namespace

// The two conditions are opposites, so each contestant is moved from once. When the attacker wins,
// loser_ takes the defender and winner_ the attacker.
TpGamePkResultLayer::TpGamePkResultLayer(Contestant attackPlayer, Contestant defencePlayer, bool isAttackWin)
    : baseLayer(RESOURCE_FILENAME),
      loser_{std::move(isAttackWin ? defencePlayer : attackPlayer), get("playerBg_1")},
      winner_{std::move(isAttackWin ? attackPlayer : defencePlayer), get("playerBg_2")} {}

void TpGamePkResultLayer::onCreate() {
    setName(NAME);
    createPk(winner_, false);
    createPk(loser_, true);
    loser_.panel.run(act::moveTo(kSlideSeconds, kLoserPanel, Ease::Out));
    // Both slides last equally long, so the end of this one means that both panels are in place.
    winner_.panel.run({act::moveTo(kSlideSeconds, kWinnerPanel, Ease::Out), act::call([this] { playVersus(); })});
}

void TpGamePkResultLayer::createPk(Side& side, bool lost) {
    side.panel.get<Label>("userName").setText(seatName(side.player.playerInfo.playerName, kNameWidth));
    showAvatar(side.panel.get("head_icon"), side.player.playerInfo.headImg);

    // Drawn as the local player's hand is, so that wild cards keep their faces.
    auto& hand = get("hands").add<TpHandCardNode>(TpConstant::MY_VID);
    side.hand = hand;
    hand.initCardPos(lost ? kLoserHand : kWinnerHand, kHandScale);
    for (std::size_t i = 0; i < TpHandCardNode::kCards; ++i) {
        Node& card = hand.card(i);
        card.setRotation(0);
        // The index less one gives -1, 0 and 1, so the cards shift by -20, 0 and 20. The float
        // literal matters: unsigned arithmetic would wrap at index 0.
        card.setPosition({card.position().x + kCardSpread * (i - 1.f), 0});
    }

    const auto [cards, wasWild] = TpUtils::parsePkCards(side.player.cards);
    // Data of the wrong length leaves the hand without faces, but the node exists and can still
    // fly back. It also guards the read of the hand type at index 3 below.
    if (cards.empty())
        return;
    TpHandCardNode::WildMarks marks{};
    std::ranges::copy(wasWild, marks.begin());
    hand.fillCards(cards, lost, marks);
    hand.showCardType(side.player.cards[TpHandCardNode::kCards]);
}

void TpGamePkResultLayer::playVersus() {
    auto& versus = get("panel_main").add<Skeleton>("spine/gamePk/VS.json", "spine/gamePk/VS.atlas");
    versus.setPosition(kVersus);
    // The event's name is not looked at, so the animation decides the moment of the verdict.
    versus.onEvent([this](std::string_view) { showVerdict(); });
    versus.play("animation");
}

void TpGamePkResultLayer::showVerdict() {
    get<Sprite>("playerBg_1").setImage(TpConstant::res("pk_bg3.png"));
    loser_.panel.get("winOrLoseBg").setVisible(true);
    winner_.panel.get("winOrLoseBg").setVisible(true);
    after(kHoldSeconds, [this] {
        holdEnded_ = true;
        cardAct();
        // Last, since a settlement may clear the table of this layer.
        setCallback(std::exchange(callback_, nullptr));
    });
}

// Before the end of the hold a new callback replaces the one that waits. Afterwards it runs at
// once and is not kept, which is also how showVerdict() fires the stored one.
void TpGamePkResultLayer::setCallback(std::function<void()> callback) {
    if (!holdEnded_)
        callback_ = std::move(callback);
    else if (callback)
        callback();
}

void TpGamePkResultLayer::cardAct() {
    get("shade").setVisible(false);
    get("panel_main").setVisible(false);
    for (const Side* side : {&winner_, &loser_}) {
        // The seat's hand position is in world space, while the move runs in the space of the
        // hands' parent.
        side->hand->run(act::parallel({act::moveTo(kSlideSeconds, get("hands").toLocal(side->player.handPos)),
                                       act::scaleTo(kSlideSeconds, side->player.handScale)}));
    }
    // Waits as long as the flight takes, so that the seats show their own hands as these arrive.
    after(kSlideSeconds, [this] {
        for (const Side* side : {&winner_, &loser_})
            if (side->player.onHandBack)
                side->player.onHandBack();
        // Comes last because the loop above still reads both sides, which belong to this layer.
        removeFromParent();
    });
}

} // namespace zq::teenpatti
