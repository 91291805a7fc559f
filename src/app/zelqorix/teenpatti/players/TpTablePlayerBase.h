#pragma once

#include "app/zelqorix/common/baseLayer.h"
#include "app/zelqorix/teenpatti/model/TpGameData.h"

namespace zq {
class Sprite;
}

namespace zq::teenpatti {

class TpHandCardNode;
class TpHeadImgView;
class TpTurnRing;

/// A seat's places in the table panel.
struct SeatAnchors {
    Vec2 headp;
    /// Gives the hand its position and scale. The local seat's holds the badge "img_totalbet".
    Node& handnode;
};

/// What the table hands to a seat.
struct SeatParams {
    int posState;
    SeatAnchors posTable;
    /// The table panel, which gets the avatar, the hand, the bet tag and the bubble.
    Node& headParentNode;
    /// The button for seeing the cards, which only the local seat uses.
    Node& cardStateNode;
    /// The pattern of the chat bubble.
    const Node& chatTextBg;
    /// The table view, which gets what flies across the table.
    Node& parentNode;
};

/// One seat, taken or not: its part in the round and everything that it shows.
class TpTablePlayerBase : public baseLayer {
public:
    explicit TpTablePlayerBase(const SeatParams& params);

    const int posState;
    PlayerState tpstate = PlayerState::TP_STATE_ERROR;
    bool isseen = false;
    /// The stake in this round.
    Amount lastBetNum = 0;
    /// Three cards and the hand type, once they are known.
    Bytes handCards;

    /// The seat's entry in `gamedata`; null while it is empty.
    [[nodiscard]] SimplePlayer* playerInfo() const;
    [[nodiscard]] int getServerTablePos() const;
    [[nodiscard]] bool isLocal() const { return posState == TpConstant::MY_VID; }
    [[nodiscard]] bool isPlaying() const { return tpstate == PlayerState::TP_STATE_NONE; }

    /// In world space.
    [[nodiscard]] Vec2 headPos() const;
    [[nodiscard]] Vec2 handPos() const { return anchors_.handnode.worldPosition(); }
    [[nodiscard]] float handScale() const { return anchors_.handnode.scale().x; }
    [[nodiscard]] TpHeadImgView& headImgView() const { return headImgView_; }
    /// Null until a hand is dealt.
    [[nodiscard]] TpHandCardNode* handcardNode() const { return handcardNode_.get(); }

    /// Moves what the seat shows to where its anchors now stand, after the table was laid out for another screen.
    virtual void followAnchors(Vec2 headp);

    /// Redraws the avatar. With `isLeave`, an empty seat keeps the amount that was bet from it.
    void updatePlayerInfo(bool isLeave = false);
    void setGold(Amount gold);
    /// Makes the seat ready for the next round. With `isLeave` its cards stay on the table.
    virtual void cleanUI(bool isLeave = false);

    /// With `goAmt` the cards stay hidden, for the deal to show them.
    virtual void showHandCards(bool goAmt);
    void isShowCardLayer(bool visible);
    virtual void respondTip(bool isMe, int turnTime, int elapsed);
    /// The seat's turn is over.
    virtual void currentRoundEnd();

    void goBet(Amount gold, Node& pot, const BetInfo& bet);
    /// `cards` is empty for everyone but the player who saw.
    virtual void goSeeCard(const Bytes& cards);
    virtual void goQuitCard();
    /// A show is asked for or called off. The asked seat is told who asks.
    virtual void goSelectShow(ShowState state, const SimplePlayer* attacker = nullptr);
    /// A show is won or lost with this hand.
    void goSelectShow(ShowState state, const Bytes& cards);

    void showAmount(int betType, Amount amount);
    void hideAmount();
    void showFraction(Amount amount);
    /// Tells every seat, on the queued bus.
    void postTag(std::string_view content = {}, bool isChange = false) const;

    void systemChat(int number);
    void showExpression(int number);
    void showInteractiveFace(Vec2 target, int itemID);

protected:
    void onCreate() override;
    /// Unlike other table widgets, a seat has no layout to give up.
    void onExit() override {}

    void removeHand();
    [[nodiscard]] Node& parentNode() const { return parentNode_; }
    [[nodiscard]] const SeatAnchors& anchors() const { return anchors_; }

private:
    void netEvent(const CardStateTag& tag);
    void cleanGameData();
    TpHandCardNode& requireHand();
    void showMyCardType();
    void pkWinAct();
    void say(std::string_view text);
    /// Where the bubble is centred.
    [[nodiscard]] float bubbleX() const;
    /// Where the bubble stands, or stands once a move is told.
    [[nodiscard]] Rect bubblePlace() const;

    SeatAnchors anchors_;
    Node& headParentNode_;
    Node& parentNode_;
    TpHeadImgView& headImgView_;
    TpTurnRing& progressNow_;
    Sprite& betTag_;
    Node& bubble_;
    Weak<TpHandCardNode> handcardNode_;
};

} // namespace zq::teenpatti
