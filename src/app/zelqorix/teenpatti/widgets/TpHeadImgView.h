#pragma once

#include "app/msg/Records.h"
#include "app/zelqorix/common/baseLayer.h"

namespace zq::teenpatti {

enum class ShowState;

/// Picks one of the two coins in a badge: the rupee at a cash table, else a chip.
void showCoinOfGameType(const Node& badge);

/// A seat's avatar with its name, amount, badges and effects. A tap on another player opens the player popup.
class TpHeadImgView : public baseLayer {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_game/tp/csd/TpHeadImgView.csb";

    explicit TpHeadImgView(int posState) : baseLayer(RESOURCE_FILENAME), posState_(posState) {}

    /// The centre of the avatar, in the parent's space.
    void initHeadImgPos(Vec2 pos);
    /// The local seat shows its gold and the others their bet. Without a record the seat is empty; with `isLeave` the
    /// last amount stays in its place.
    void updateHeadImgPlayerInfo(const std::optional<SimplePlayer>& playerInfo = std::nullopt, Amount lastBetNum = 0,
                                 bool isLeave = false);
    /// Puts another player's bet back to 0.
    void resetBet();
    /// Takes away the amount that a player has left behind, and with it the empty frame.
    void hideLeftAmount();

    void dealerVisible(bool visible = false);
    void headmaskVisible(bool visible = false);
    /// Replaces the effect: a ring while a show is awaited, the winner's effect, or none.
    void playAnimation(ShowState state);

    /// The avatar's block, centred on it.
    [[nodiscard]] Node& panel_main() const { return get("panel_main"); }
    /// The holder of the turn ring: 120 x 120, round an avatar of 96, and hidden at first.
    [[nodiscard]] Node& bar_TimerCD() const { return get("bar_TimerCD"); }

private:
    void onCreate() override;
    void openPlayerPopup();

    int posState_;
    std::optional<SimplePlayer> playerInfo_;
};

} // namespace zq::teenpatti
