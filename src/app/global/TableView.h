#pragma once

#include <optional>

namespace zq {

struct GameStartMsg;
struct NotifyPlayerOperationExMsg;
struct PlayerGameOpertaionAckMsg;
struct PlayerOperationNotifyMsg;
struct PlayerTableOperationMsg;
struct PokerGameStartMsg;
struct GameStartForPaiGowMsg;
struct RequestStartGameMsgAck;

/// What the central dispatch asks of a card table. A table implements it beside its node base.
class TableView {
public:
    /// The view's name in the table scene.
    static constexpr auto kNodeName = "gameBase";

    virtual void initRoomInfo(const RequestStartGameMsgAck& ack) = 0;
    /// A deal, or the state of a round after a reconnect.
    virtual void pokerGameStart(const PokerGameStartMsg& msg) = 0;
    /// A player joined or left.
    virtual void gameOperation(const PlayerGameOpertaionAckMsg& msg) = 0;
    virtual void playerOperation(const PlayerTableOperationMsg& msg) = 0;
    virtual void playerOperationNotify(const PlayerOperationNotifyMsg& msg) = 0;

    // For games other than Rummy and Teen Patti.
    /// Right after creation, for a rule that `isMvcModelGameRule` names.
    virtual void refresh() {}
    virtual void pokerGameStart(const GameStartForPaiGowMsg&) {}
    virtual void gameStart(const GameStartMsg&) {}
    virtual void playerOperationEx(const NotifyPlayerOperationExMsg&) {}
    [[nodiscard]] virtual std::optional<int> curGameModle() const { return std::nullopt; }
    /// True keeps the player at a table that the server has closed, to see the final result.
    [[nodiscard]] virtual bool isGameBigResultCanShow() const { return false; }

protected:
    ~TableView() = default;
};

} // namespace zq
