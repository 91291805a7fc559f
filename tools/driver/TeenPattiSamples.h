#pragma once

#include "app/msg/Message.h"
#include "app/msg/TableMsgs.h"

#include <array>

/// What a server would say at a Teen Patti table of five, for the tests and the gallery.
namespace zq::teenpatti::samples {

/// Not 0, so that a position taken for a seat shows.
inline constexpr int kMyPos = 2;
inline constexpr Amount kBoot = 100;
inline constexpr Amount kGold = 250'000;

/// The server position of a screen seat.
[[nodiscard]] constexpr int posOf(int seat) {
    return (seat - 1 + kMyPos) % 5;
}

/// Words the messages of a round and keeps its books. It takes screen seats, and checks no move.
class Croupier {
public:
    explicit Croupier(int rule, std::vector<int> seats = {1, 2, 3, 4, 5});

    [[nodiscard]] RequestStartGameMsgAck joinAnswer() const;
    [[nodiscard]] PlayerGameOpertaionAckMsg joins(int seat);
    [[nodiscard]] PlayerGameOpertaionAckMsg leaves(int seat);
    [[nodiscard]] static PlayerOperationNotifyMsg countdown(int milliseconds);

    /// Begins a round with an empty pot; the boots follow.
    [[nodiscard]] PokerGameStartMsg deal();
    [[nodiscard]] PokerGameStartMsg snapshot(int actingSeat) const;
    [[nodiscard]] static PlayerOperationNotifyMsg turn(int seat, int bettingRound = 1);

    [[nodiscard]] PlayerTableOperationMsg boot(int seat);
    [[nodiscard]] PlayerTableOperationMsg bet(int seat, int multiple = 1);
    [[nodiscard]] PlayerTableOperationMsg see(int seat);
    [[nodiscard]] PlayerTableOperationMsg pack(int seat);
    [[nodiscard]] static PlayerTableOperationMsg preSelect(int operation, int multiple = 0);
    [[nodiscard]] static PlayerTableOperationMsg askShow(int asker, int asked);
    [[nodiscard]] static PlayerTableOperationMsg refuseShow(int asker, int asked);
    [[nodiscard]] PlayerTableOperationMsg show(int asker, int asked, int winner);
    [[nodiscard]] PlayerPokerGameOverAckMsg settle(const std::vector<int>& winners);

    /// The cards as dealt, their hand type, and the cards with the wild ones replaced.
    [[nodiscard]] Bytes showHand(int seat) const;

private:
    struct Player {
        Amount gold = kGold;
        Amount stake = 0;
        bool seen = false;
        std::uint8_t state = 0;
    };

    [[nodiscard]] Player& at(int seat) { return players_.at(seat - 1); }
    [[nodiscard]] const Player& at(int seat) const { return players_.at(seat - 1); }
    [[nodiscard]] SimplePlayer record(int seat) const;
    [[nodiscard]] Bytes hand(int seat) const;
    [[nodiscard]] PlayerTableOperationMsg pay(int seat, Amount amount);

    int rule_;
    std::vector<int> seats_;
    std::array<Player, 5> players_;
    int pot_ = 0;
    int base_ = kBoot;
};

/// A message, and the seconds from it to the next. Some moments have a name.
struct Moment {
    Message message;
    double pause;
    std::string_view name;
};

/// From the countdown to the local player's win, for a table opened with `Croupier(rule).joinAnswer()`.
[[nodiscard]] std::vector<Moment> recordedRound(int rule);
/// A reconnect in the middle of a hand after all four seats bet, then seat 2 leaves, I pack and seat 3 wins: what
/// follows `table.joinAnswer()` of a table of seats 1 to 4.
[[nodiscard]] std::vector<Message> lossAfterAReconnect(Croupier& table);

} // namespace zq::teenpatti::samples
