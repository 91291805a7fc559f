#pragma once

#include "app/zelqorix/rummy/model/RmUtils.h"
#include "engine/scene/Node.h"

namespace zq {
struct PlayerOperationNotifyMsg;
}

namespace zq::rummy {

class RmGameBaseView;

/// Runs a new scene with a table that plays the offline round.
RmGameBaseView& openScriptedTable();

/// Stands in for the server: it deals random hands, answers my moves, plays the opponent, and ends each game with the
/// stored result after a random number of discards. A child of its table, and ends with it.
class RmScriptedRound : public Node {
public:
    explicit RmScriptedRound(RmGameBaseView& table) : table_(table) {}

    /// The discards that the opponent answers in this game; my next one ends it.
    [[nodiscard]] int maxOucarIndex() const { return maxOucarIndex_; }

private:
    enum class Awaiting { Nothing, MyDraw, MyDiscard };

    void onCreate() override;

    void startGame(bool first);
    void deal();
    void startMyTurn();
    /// Shows whose turn it is; mine comes with my clock.
    void showTurn(const PlayerOperationNotifyMsg& turn);
    void drawCard(RmUtils::Deck deck);
    void discard(const MyDiscard& move);
    /// My clock has run out: what I have not done is done for me.
    void timeOut();
    void discardDrawnCard();
    /// Once his turn has been shown. He plays well within his clock.
    void playOpponent();
    void endGame();

    /// A move of a seat, with the open deck as it now is.
    [[nodiscard]] PlayerOperationNotifyMsg notice(int tablePos, std::vector<int> operations, Card card) const;

    RmGameBaseView& table_;
    Awaiting awaiting_ = Awaiting::Nothing;
    Group openDeck_;
    /// In this turn of mine.
    Card drawn_ = 0;
    Timer myClock_;
    int outCardIndex_ = 0;
    int maxOucarIndex_ = 0;
};

} // namespace zq::rummy
