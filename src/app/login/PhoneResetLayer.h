#pragma once

#include "app/login/PhonePopup.h"
#include "app/widgets/CodeCountdown.h"

namespace zq {

/// Asks the server for a one-time code and, with that, for a new password. A child of the phone-login popup.
class PhoneResetLayer : public PhonePopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_login/csd/PhonePasswordReset.csb";

    PhoneResetLayer();

private:
    void onCreate() override;
    void netEvent();
    void onGetOTP();
    void onReset();

    EditBox& otp_ = get<EditBox>("otpValue");
    CodeCountdown countdown_;
};

} // namespace zq
