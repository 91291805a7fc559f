#pragma once

#include "engine/core/Events.h"

// The app-wide events of GlobalEventManager. Each card table keeps its own with its constants.
namespace zq {

enum class ConnectAction { parseDomain, connectServer };

struct PasswordReset {
    std::string account;
    std::string password;
};

struct MatchCountdown {
    int time = 0;
};

inline constexpr EventKey<ConnectAction> game_connectServer{"game_connectServer"};
/// A successful login answer has been taken in.
inline constexpr EventKey<> game_login_ended{"game_login_ended"};
inline constexpr EventKey<PasswordReset> RESET_PASSWORD_OVER{"RESET_PASSWORD_OVER"};
/// The shop closes its payment page.
inline constexpr EventKey<> CLOSE_H5_PAYING{"CLOSE_H5_PAYING"};
/// The shop reopens its payment page.
inline constexpr EventKey<> ENTER_FORE_H5_PAYING{"ENTER_FORE_H5_PAYING"};
inline constexpr EventKey<> CLOSE_GIFT_PAYING{"CLOSE_GIFT_PAYING"};
inline constexpr EventKey<MatchCountdown> event_match_begin_time_update{"event_match_begin_time_update"};

} // namespace zq
