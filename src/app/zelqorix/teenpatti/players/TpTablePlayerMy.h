#pragma once

#include "app/zelqorix/teenpatti/players/TpTablePlayerBase.h"

namespace zq::teenpatti {

class TpOperationLayer;

/// The local player's seat, with the action panel, the button for seeing the cards and the answer to a side show.
class TpTablePlayerMy : public TpTablePlayerBase {
public:
    static constexpr double kAnswerSeconds = 10;

    explicit TpTablePlayerMy(const SeatParams& params);

    void followAnchors(Vec2 headp) override;
    void cleanUI(bool isLeave = false) override;
    void showHandCards(bool goAmt) override;
    void respondTip(bool isMe, int turnTime, int elapsed) override;
    void currentRoundEnd() override;
    void goSeeCard(const Bytes& cards) override;
    void goQuitCard() override;
    void goSelectShow(ShowState state, const SimplePlayer* attacker = nullptr) override;
    using TpTablePlayerBase::goSelectShow;

    [[nodiscard]] bool maySee() const { return isPlaying() && !isseen; }
    void updateTotalBetNb(Amount stake);

    void setOptPanelVisible(bool visible);
    void updateBetValue();
    void resetOptBtns();
    void disableAllBtn();
    void resetPreOpt();
    void setMyCbOperateState(int operation, int multiple);

    /// Withdraws the side-show question unanswered. Left open, it would refuse by itself in the next round.
    void closeShowBox();

    void lastWin();
    void lostAct();

private:
    void onCreate() override;
    void onExit() override { closeShowBox(); }

    Node& cardStateNode_;
    Node& img_totalbet_;
    TpOperationLayer& optPanel_;
    Weak<Node> showConfirmBox_;
    Weak<Node> lostPicture_;
};

} // namespace zq::teenpatti
