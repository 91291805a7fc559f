#pragma once

#include "app/msg/Records.h"
#include "app/zelqorix/common/baseLayer.h"

namespace zq::rummy {

enum class HeadAnimation;

/// All that a figure of `size` centred at `start` passes over as it rises by `rise`.
[[nodiscard]] Rect risePath(Vec2 start, Size size, float rise);
/// `start`, lowered as little as it takes for that rise to end under each of `boxes` that stands in its way.
[[nodiscard]] Vec2 lowerUnder(Vec2 start, Size size, float rise, const std::vector<Rect>& boxes);

/// A seat's avatar with everything that shows on it. Its position is the centre of the avatar.
class RmHeadView : public baseLayer {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_game/rummy/csd/Head.csb";

    explicit RmHeadView(int posState) : baseLayer(RESOURCE_FILENAME), posState_(posState) {}

    /// Without a record the seat shows as empty; badges, clock and bubble stay as they are.
    void updateHeadImgPlayerInfo(const std::optional<SimplePlayer>& player = std::nullopt);
    void refreshGold(Amount gold = 0);
    void dealerVisible(bool visible = false);
    void dropVisible(bool visible = false, int points = 20);
    void refreshRemainScore();
    /// Stops the clock and, when `on`, starts it afresh.
    void refreshClock(bool on, int seconds = 0);

    /// An unknown emoji shows nothing; an unknown quick text shows its number.
    void showExpression(int index);
    void systemChat(int index);
    void systemChat(std::string_view text);

    /// Without a state it only clears the winner's effect.
    void AnimationPlay(std::optional<HeadAnimation> state = std::nullopt);
    /// Adds the amount to the balance that is shown, and floats it upwards.
    void AnimationScore(Amount amount);

private:
    void onCreate() override;
    void onExit() override;
    [[nodiscard]] bool isMine() const;
    void setClockStage(int stage);
    void tickClock();
    /// The faces and pills of the other seats, with a margin.
    [[nodiscard]] std::vector<Rect> neighbours() const;
    /// The notice in the middle of the table, shown or not.
    [[nodiscard]] const Node* findNotice() const;

    int posState_;
    std::optional<Amount> gold_;
    int secondsLeft_ = 0;
    Timer ticker_;
};

} // namespace zq::rummy
