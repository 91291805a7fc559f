#pragma once

#include "app/global/TableView.h"
#include "app/zelqorix/common/baseLayer.h"
#include "app/zelqorix/rummy/model/RmUtils.h"
#include "app/zelqorix/rummy/table/RmMiddleArea.h"

namespace zq {
struct PlayerPokerGameOverAckMsg;
struct TalkingInGameMsg;
} // namespace zq

namespace zq::rummy {

/// The Rummy table. It shows the table messages that it is given, by the dispatch or by the offline round.
/// RmRoundFlow.cpp has the handlers that move a game along.
class RmGameBaseView : public baseLayer, public TableView {
public:
    /// There is only one Rummy rule.
    explicit RmGameBaseView(int gameRule = 0);

    void initRoomInfo(const RequestStartGameMsgAck& ack) override;
    void gameOperation(const PlayerGameOpertaionAckMsg& msg) override;
    using TableView::pokerGameStart;
    void pokerGameStart(const PokerGameStartMsg& msg) override;
    void playerOperation(const PlayerTableOperationMsg& msg) override;
    void playerOperationNotify(const PlayerOperationNotifyMsg& msg) override;
    /// Pays out and opens the result; `ended` is called then, when the table is ready for the next game.
    void pokerGameOver(
        const PlayerPokerGameOverAckMsg& msg, std::function<void()> ended = [] {});

    /// Shows the session's balance at my seat.
    void updateMySelfInfo();
    /// Takes the taps on a deck from which I may draw, in place of the request to the server.
    void onDraw(std::function<void(RmUtils::Deck)> callback) { draw_ = std::move(callback); }
    [[nodiscard]] RmMiddleArea& middleArea() { return middle_; }

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void onScreenResized() override;
    void fitToScreen();

    void bindButtons();
    void netEvent();
    void tapDeck(RmUtils::Deck deck);
    void showTalk(const TalkingInGameMsg& talk);
    void updateRoomInfo();
    void refreshGameStatus();
    void setExitsEnabled(bool enabled);

    void openPopup(std::unique_ptr<Node> popup, int z = 101);
    void hideAllTips();
    /// The notice in the middle of the table; without a text it goes.
    void showNotice(std::string_view text = {});

    void showDealerDraw(const PlayerOperationNotifyMsg& msg);
    void showDeclared(int seat);
    void showMove(const PlayerOperationNotifyMsg& msg, int seat);
    void initTable();
    void endGame(const std::vector<SimplePlayer>& players, int secondsLeft);
    void openResultLayer(const std::vector<SimplePlayer>& players, int seconds);
    void openStartScheduler(int seconds);
    void closeStartScheduler();
    static void cleanUI();

    /// First, because every widget of the table reads the record.
    Subscription gameData_ = openGameData();
    RmMiddleArea middle_{*getResourceNode()};
    Node& panelTips_ = get("panelTips");
    Node& TipsAuto = get("TipsAuto");
    Node& TipsContent = get("TipsContent");
    Node& ResultChipNode = get("ResultChipNode");

    std::vector<Weak<Node>> popups_;
    std::function<void(RmUtils::Deck)> draw_ = RmUtils::moCard;
    Timer startScheduler_;
    Timer payout_;
    /// From a game's result to the next deal.
    bool isOver_ = false;
};

} // namespace zq::rummy
