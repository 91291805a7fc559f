#pragma once

#include "app/global/TableView.h"
#include "app/zelqorix/common/baseLayer.h"
#include "app/zelqorix/teenpatti/model/TpGameData.h"

namespace zq {
struct PlayerPokerGameOverAckMsg;
struct TalkingInGameMsg;
} // namespace zq

namespace zq::teenpatti {

class TpTablePlayerMy;

/// The Teen Patti table, for the classic, Joker and AK47 rules. The server plays the game; this shows what it says.
class TpGameBaseView : public baseLayer, public TableView {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_game/tp/csd/TpGameBaseView.csb";

    /// The rule in force is the session's.
    explicit TpGameBaseView(int gameRule = 0);

    void initRoomInfo(const RequestStartGameMsgAck& ack) override;
    void pokerGameStart(const PokerGameStartMsg& msg) override;
    using TableView::pokerGameStart;
    void gameOperation(const PlayerGameOpertaionAckMsg& msg) override;
    void playerOperation(const PlayerTableOperationMsg& msg) override;
    void playerOperationNotify(const PlayerOperationNotifyMsg& msg) override;

private:
    // The room: TpGameBaseView.cpp.
    void onCreate() override;
    void onEnter() override;
    void onExit() override {}
    void onScreenResized() override;
    void fitToScreen();
    void fitWideScreen();
    void wireButtons();
    void switchTable();
    void updateRoomInfo();
    void createSeats(int count);
    static void showTalk(const TalkingInGameMsg& msg);
    static void leaveTable();

    // The round: TpRoundFlow.cpp.
    void goScheduleCountToStart(bool counting, int milliseconds);
    void showTurn(const PlayerOperationNotifyMsg& msg);
    void dealSeat(const PokerGameStartMsg& msg, std::size_t entry);
    void handOutCardAni(const std::vector<int>& playersPos);
    void offerToSee();
    void flyCard(TpTablePlayerBase& seat, int card, double delay);
    void showStartAct();
    void opBetAck(TpTablePlayerBase& actor, const PlayerTableOperationMsg& msg);
    void opQuitCardAck(TpTablePlayerBase& actor);
    void opPreOptAck(const PlayerTableOperationMsg& msg);
    void playerLeft(TpTablePlayerBase& seat);
    void updateTotalBetNums(Amount total);
    void updateGameRound(int counter);
    void reconnectTotalBetChip();
    void cleanUI();

    // Shows and the settlement: TpShows.cpp.
    static void opReqShowAck(TpTablePlayerBase& asker, TpTablePlayerBase& asked);
    static void opRefuseShowAck(TpTablePlayerBase& asker, TpTablePlayerBase& asked);
    void opAgreeShowAck(TpTablePlayerBase& asker, TpTablePlayerBase& asked, const PlayerTableOperationMsg& msg);
    void replayShowRequest(int askerPos);
    void settle(const PlayerPokerGameOverAckMsg& msg);
    void showSettlement(const PlayerPokerGameOverAckMsg& msg, const std::vector<int>& winners);
    void removeShowResult();

    Node& panel_bg_ = get("panel_bg");
    Node& panel_bet_ = get("panel_bet");
    Node& btn_seecard_ = get("btn_seecard");
    Node& gameCdBg_ = get("gameCdBg");
    /// Holds the flying cards and the round's delayed steps, so that clearing the table ends them all.
    Node& roundEffects_;

    /// Null until the room is set up.
    TpTablePlayerMy* tablePlayerMy_ = nullptr;
    Timer schedule_waitstart_;
    /// The round has been settled, and no new deal has come.
    bool gameOver_ = false;
    /// The local player is out of the round.
    bool qp_ = false;
    /// The last betting rounds have begun.
    bool isLunShuMax_ = false;
};

} // namespace zq::teenpatti
