#pragma once

#include <optional>

namespace zq {

struct LoginMsg;

/// Builds login requests, and keeps the record of the current login so that it can be repeated on a new link.
namespace login_data {

/// Starts the support-chat line that carries the attribution data; the chat screen hides such lines.
inline constexpr auto kAttributionPrefix = "af-dk-data:";

/// Keeps the record, completes it and sends it.
void login(LoginMsg record);
/// Sends a phone login. It has no open id and cannot be repeated, so no record is kept.
void loginByPhoneNum(LoginMsg record);

/// The kept record itself, or null.
[[nodiscard]] LoginMsg* getLoginData();
void setLoginData(const LoginMsg& record);
/// Gives the record that was kept until now.
std::optional<LoginMsg> clearLoginData();
/// The kept record names an account or an open id.
[[nodiscard]] bool hasLoginOpenId();
/// Copies the kept record into the local user record, except on Windows and Mac.
void saveToLocalConfig();

} // namespace login_data
} // namespace zq
