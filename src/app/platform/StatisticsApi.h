#pragma once

#include <string>
#include <string_view>

/// Marketing events and the install campaign, through the attribution service that the server has chosen.
/// Nothing is reported before the server's configuration has come.
namespace zq::StatisticsApi {

inline constexpr int AdjustSelected = 1;
inline constexpr int AppsFlyerSelected = 2;

inline constexpr std::string_view EVENT_REGISTER = "EVENT_REGISTER";
inline constexpr std::string_view EVENT_FIRST_PURCHASE = "EVENT_FIRST_PURCHASE";
inline constexpr std::string_view EVENT_OPEN_SHOP = "EVENT_OPEN_SHOP";
inline constexpr std::string_view EVENT_PURCHASE_AMOUNT = "EVENT_PURCHASE_AMOUNT";
inline constexpr std::string_view EVENT_ENTER_CASH_TEEN_PATTI = "EVENT_ENTER_CASH_TEEN_PATTI";

/// Adjust hears no event before this has checked the phone's app token.
void prepareConfig();
/// Empty when none is known.
[[nodiscard]] std::string getCampaign();
void uploadNormalEvent(std::string_view eventId);
/// The amount is a text in rupees.
void uploadPurchaseEvent(std::string_view eventId, const std::string& amount);

} // namespace zq::StatisticsApi
