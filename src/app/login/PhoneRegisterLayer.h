#pragma once

#include "app/login/PhonePopup.h"
#include "app/widgets/CodeCountdown.h"

namespace zq {

/// Adds an account to those that the device remembers and enters the lobby. No server hears of it, so the one-time
/// code is neither asked for nor checked.
class PhoneRegisterLayer : public PhonePopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_login/csd/PhoneRegister.csb";

    PhoneRegisterLayer();

    /// Says whether the nickname is free. Only a server could know, so nothing calls it.
    void showNameStatus(bool available);

private:
    void onCreate() override;
    void onExit() override;
    void onGetOTP();
    void onRegister();

    EditBox& nickname_ = get<EditBox>("nameValue");
    CodeCountdown countdown_;
    std::int64_t enterTime_;
};

} // namespace zq
