#pragma once

#include <string>
#include <string_view>

namespace zq {

struct LoginMsg;
struct UpLoadBaseDatas;

/// What the server is told about this device, freshly read.
[[nodiscard]] UpLoadBaseDatas getUpLoadBaseData();

// The bare login steps. The screens use `login_data`, which completes the request as well.
void addDeviceRecordToFirstLogin(LoginMsg& request);
void sendBareLogin(const LoginMsg& request);

/// Whether the local user record holds the identity of a social sign-in.
[[nodiscard]] bool isAutoLogin();
[[nodiscard]] constexpr int getLastLoginDayNum() {
    return 0;
}

[[nodiscard]] bool getisdevicesInVPN();

/// The name under which the phone side exports a method of the bridge.
[[nodiscard]] std::string getAndroidFuncNameMapping(std::string_view key);

} // namespace zq
