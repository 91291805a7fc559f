#pragma once

#include "app/msg/Amount.h"
#include "app/zelqorix/common/baseLayer.h"

#include <array>

namespace zq::teenpatti {

class TpTablePlayerBase;

/// The local player's moves: a row of buttons on their turn, and the same moves as pre-selects while they wait.
class TpOperationLayer : public baseLayer {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_game/tp/csd/TpOperationLayer.csb";

    explicit TpOperationLayer(const TpTablePlayerBase& playerMy);

    void updateBetValue(bool seen);
    /// Chooses the row, and greys what the player may not do or cannot afford.
    void enableAllBtn(bool myTurn, bool seen);
    void disableAllBtn();

    void ResetCb();
    /// Ticks the pre-select that the server has confirmed, and no other.
    void setCbState(int operation, int multiple);

private:
    struct Move {
        int operation;
        /// 1 or 2 for a bet.
        int times;
        Button& action;
        Button& choice;
    };

    [[nodiscard]] Move bind(std::string_view name, int operation, int times = 0) const;
    void onCreate() override;

    [[nodiscard]] Amount betValue(int times) const { return betValues_.at(times - 1); }
    [[nodiscard]] bool allowed(const Move& move) const;
    void showRow(bool actions);
    void btnEvent(const Move& move);
    static void btnEventChoice(const Move& move);

    const TpTablePlayerBase& playerMy_;
    std::array<Move, 4> moves_;
    std::array<Amount, 2> betValues_{};
};

} // namespace zq::teenpatti
