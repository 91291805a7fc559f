#pragma once

#include "app/msg/Amount.h"
#include "packages/mvc/ZoomPopup.h"

#include <array>

namespace zq {

struct GetDailySignDayMsgAck;

/// The seven-day sign-in cycle. The server owns the cycle; the popup shows what its answers say.
class DailySignActivity : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_activity/csd/DailySignActivity.csb";

    /// `config` is the JSON text of the activity's parameter, whose `list` holds each day's reward.
    explicit DailySignActivity(std::string_view config);

private:
    static constexpr int kDays = 7;

    enum class DayState { claimed = -1, upcoming = 0, claimable = 1 };

    struct Day {
        Node* slot = nullptr;
        Amount reward = 0;
        DayState Flag = DayState::upcoming;

        /// Without a state, the slot is blank.
        void show(std::optional<DayState> state);
    };

    void onCreate() override;
    void netEvent();
    void updateUI(const GetDailySignDayMsgAck& ack);
    static void OnItemTouchEvent(const Day& day);

    std::array<Day, kDays> days_;
};

} // namespace zq
