#pragma once

#include "app/msg/BaseMsg.h"
#include "app/msg/Records.h"
#include "app/zelqorix/common/baseLayer.h"

namespace zq::teenpatti {

class TpHandCardNode;

/// The outcome of a show: both hands side by side, the winner's on the right, until they fly back to their seats.
/// The hands are its own children, so they go with it.
class TpGamePkResultLayer : public baseLayer {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_game/tp/csd/TpPkResult.csb";
    static constexpr auto NAME = "TpGamePkResultLayer";

    struct Contestant {
        SimplePlayer playerInfo;
        /// The three cards as dealt, the hand type, and the three cards to show.
        Bytes cards;
        /// Where the seat's own hand stands, in world space.
        Vec2 handPos;
        float handScale = 1;
        /// The seat shows its own hand again.
        std::function<void()> onHandBack;
    };

    TpGamePkResultLayer(Contestant attackPlayer, Contestant defencePlayer, bool isAttackWin);

    /// Runs once, when the hands have been shown long enough; at once when they already have.
    void setCallback(std::function<void()> callback);

private:
    struct Side {
        Contestant player;
        Node& panel;
        Weak<TpHandCardNode> hand;
    };

    void onCreate() override;
    void createPk(Side& side, bool lost);
    void playVersus();
    void showVerdict();
    void cardAct();

    Side loser_, winner_;
    std::function<void()> callback_;
    bool holdEnded_ = false;
};

} // namespace zq::teenpatti
