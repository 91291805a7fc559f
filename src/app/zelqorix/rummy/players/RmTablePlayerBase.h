#pragma once

#include "app/msg/Records.h"
#include "app/zelqorix/common/baseLayer.h"

namespace zq::rummy {

class RmHeadView;

/// One seat of the table: it keeps the player's record and drives the seat's head.
class RmTablePlayerBase : public baseLayer {
public:
    struct Params {
        /// The screen seat.
        int posState = 0;
        /// In the seat layer, which is the parent of the head and of the chips.
        Vec2 headPos;
        std::optional<SimplePlayer> playerInfo;
        Weak<Node> headParentNode;
    };

    explicit RmTablePlayerBase(Params params) : seat_(std::move(params)) {}

    /// The last player who sat here, even after leaving.
    [[nodiscard]] const std::optional<SimplePlayer>& playerInfo() const { return seat_.playerInfo; }
    [[nodiscard]] bool hasPlayer() const { return seat_.playerInfo.has_value(); }
    [[nodiscard]] int getServerTablePos() const { return hasPlayer() ? seat_.playerInfo->tablePos : -1; }
    [[nodiscard]] std::string getNickName() const { return hasPlayer() ? seat_.playerInfo->playerName : ""; }
    [[nodiscard]] Vec2 headPos() const { return seat_.headPos; }
    /// Where the seat stands changes with the screen's shape.
    void moveHead(Vec2 headPos);
    /// Null once the head has left the scene.
    [[nodiscard]] RmHeadView* headImgView() const;

    /// Without a record the seat shows as empty.
    void updatePlayerInfo(const std::optional<SimplePlayer>& player = std::nullopt);
    /// Changes one field of the record, if there is one, without showing it.
    template <class Value>
    void updateOneParamInPlayerInfo(Value SimplePlayer::*field, const std::type_identity_t<Value>& value) {
        if (hasPlayer())
            (*seat_.playerInfo).*field = value;
    }

    void dealerVisible(bool visible);
    /// Without `seat`, the mark is for every seat.
    void dropVisible(bool visible, std::optional<int> seat, int points);
    /// Starts the clock of `seat` and stops every other.
    void refreshMutexClock(bool on, int seat, int seconds);
    /// Starts or stops the clock of `seat` alone.
    void refreshCoexistClock(bool on, int seat, int seconds);
    void refreshRemainScore();
    void cleanPlayerAni();
    void cleanUI();

    static void AnimationWin();
    void AnimationWinChip(Amount amount);
    void AnimationLostChip(Amount amount);
    void AnimationScore(Amount amount);
    void AnimationWinner();

    /// Throws a prop from this seat to a point of the seat layer.
    void showInteractiveFace(Vec2 target, int itemID, int senderSeat);
    static void showCountDown();
    void systemChat(int index);
    void showExpression(int index);

protected:
    void onCreate() override;

private:
    [[nodiscard]] Vec2 potPoint() const;
    void flyChip(Vec2 from, Vec2 to, Amount amount);

    Params seat_;
    Weak<RmHeadView> head_;
};

} // namespace zq::rummy
