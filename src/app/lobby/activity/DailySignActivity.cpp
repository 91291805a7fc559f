/*
 * Shows the days of a reward cycle and sends the claim for today's reward. The constructor reads
 * the rewards from the configuration, while the state of each day is known only once the server
 * answers the request that onCreate sends. That answer reaches updateUI, which sets the days and
 * the claim button. A claim starts from the button or from a tap on the claimable day, and both
 * send the same message.
 */
#include "app/lobby/activity/DailySignActivity.h"

#include "app/global/format/Money.h"
#include "app/global/format/Strings.h"
#include "app/language/Language.h"
#include "app/lobby/shop/ShopLayer.h"
#include "app/msg/ActivityMsgs.h"
#include "app/network/Link.h"
#include "app/popMsg/PopMsg.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"

#include <fmt/core.h>

namespace zq {
namespace {

constexpr std::string_view kSecretReward = "₹ ???";

/// The server writes a reward as a number or as a text.
Amount readReward(const Json& entry) {
    // A text such as "50" is turned into a number first. Whatever cannot be read as an amount
    // counts as 0.
    const auto text = jsonAs<std::string>(entry);
    return jsonAs<Amount>(text ? Json(parseNumber(*text).value_or(0)) : entry).value_or(0);
}

void claim() {
    sendMsg(DailySignRewardsMsg{});
}

void reportClaim(const DailySignRewardsMsgAck& ack) {
    // An answer that is not a success and carries no message, or the literal text "null", shows
    // nothing.
    if (ack.result == 1)
        ShowToastMsg(Language::RECEIVE_SUCCESSFULLY);
    else if (!ack.message.empty() && ack.message != "null")
        ShowToastMsg(ack.message);
}

} // namespace

DailySignActivity::DailySignActivity(std::string_view config) : ZoomPopup(RESOURCE_FILENAME) {
    const Json record = parseJson(config).value_or(Json());
    const Json& rewards = jsonMember(record, "list");
    // Slots are named from 1 and days counted from 0, so days_[0] belongs to signItem_1. A slot
    // that the layout lacks stays null and is skipped later; a day beyond the end of the list
    // keeps a reward of 0.
    for (std::size_t i = 0; i < days_.size(); ++i) {
        days_[i].slot = find(fmt::format("signGroup/signItem_{}", i + 1));
        if (rewards.is_array() && i < rewards.size())
            days_[i].reward = readReward(rewards[i]);
    }
}

void DailySignActivity::onCreate() {
    createResoueceBinding({
        {"bg_mask", [this] { close(); }},
        {"btn_receive", claim},
        {"btn_goshop", [this] { add<ShopLayer>(); }},
    });
    // The handlers are in place before the request goes out, so its answer cannot be missed.
    netEvent();
    sendMsg(GetDailySignDayMsg{});
    showZoom(get("bg_panel"));
}

void DailySignActivity::netEvent() {
    listen<GetDailySignDayMsgAck>(*this, [this](const GetDailySignDayMsgAck& ack) { updateUI(ack); });
    listen<DailySignRewardsMsgAck>(*this, reportClaim);
}

void DailySignActivity::updateUI(const GetDailySignDayMsgAck& ack) {
    const auto stateOf = [&ack](int index) -> std::optional<DayState> {
        // A negative count gives no state at all, which leaves the slots blank.
        if (ack.count < 0)
            return std::nullopt;
        // A count of 9 gives index 2: days 0 and 1 are claimed, day 2 is claimable unless
        // todayLingQu is 1, and days 3 to 6 are upcoming.
        const int today = ack.count % kDays;
        if (index == today && ack.todayLingQu != 1)
            return DayState::claimable;
        return index < today ? DayState::claimed : DayState::upcoming;
    };
    for (int index = 0; index < kDays; ++index) {
        Day& day = days_[index];
        if (!day.slot)
            continue;
        day.show(stateOf(index));
        // The reference stays valid because the days live in a fixed array inside the popup.
        day.slot->onClick([&day] { OnItemTouchEvent(day); });
    }

    auto& receive = get<Button>("btn_receive");
    receive.setEnabled(ack.todayLingQu == 0);
    get<Label>("btndes").setTextColor(receive.captionColor());
}

void DailySignActivity::OnItemTouchEvent(const Day& day) {
    if (day.Flag == DayState::claimable)
        claim();
    else
        ShowToastMsg(day.Flag == DayState::claimed ? Language::GET_BONUS : Language::NOT_ARRIVED);
}

void DailySignActivity::Day::show(std::optional<DayState> state) {
    // Without a state the earlier Flag is kept, so a tap on a blank slot still answers by the last
    // known one.
    Flag = state.value_or(Flag);
    slot->get("arrived_node").setVisible(state == DayState::claimable);
    slot->get("received_node").setVisible(state == DayState::claimed);
    slot->get("notarrived_node").setVisible(state == DayState::upcoming);
    const bool revealed = state && state != DayState::upcoming;
    slot->get<Label>("Text_des").setText(revealed ? "₹" + TransformGold(reward) : kSecretReward);
}

} // namespace zq
