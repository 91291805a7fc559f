#include "app/login/PhoneResetLayer.h"

#include "app/global/GameConstant.h"
#include "app/global/format/Strings.h"
#include "app/global/format/Validators.h"
#include "app/global/ui/EditBoxes.h"
#include "app/language/Language.h"
#include "app/login/PhoneAccounts.h"
#include "app/login/PhoneLoginLayer.h"
#include "app/msg/AccountMsgs.h"
#include "app/network/AppEvents.h"
#include "app/network/Link.h"
#include "app/network/eventObj.h"
#include "app/platform/Platform.h"
#include "app/platform/StatisticsApi.h"
#include "app/popMsg/PopMsg.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace zq {
namespace {

/// Without a connection no answer will come, and the user should not wait for one.
void request(const Message& message) {
    if (g_longConnect)
        sendMsg(message);
    else
        ShowToastMsg(Language::TIPS_CONNETSERVERFAILD);
}

} // namespace

PhoneResetLayer::PhoneResetLayer()
    : PhonePopup(RESOURCE_FILENAME), countdown_(get<Button>("btnGetOTP"), get<Label>("btnGetOTPWord")) {}

void PhoneResetLayer::onCreate() {
    createResoueceBinding({
        {"btnGetOTP", [this] { onGetOTP(); }},
        {"btnConfirm", [this] { onReset(); }},
    });
    replaceEditBox(otp_, {.mode = InputMode::Numeric});
    netEvent();
}

void PhoneResetLayer::netEvent() {
    listen(*this, RESET_PASSWORD_OVER, [this](const PasswordReset& reset) {
        rememberPhoneAccount(reset.account, reset.password);
        if (auto* login = dynamic_cast<PhoneLoginLayer*>(parent()))
            login->refreshByLocalRecord();
        removeFromParent();
    });
}

void PhoneResetLayer::onGetOTP() {
    if (!acceptPhone())
        return;
    countdown_.startCountDown(kCodeSeconds);
    MobileCodeMsg code{.phoneNumber = kCountryPrefix + phone_.text(),
                       .operation = g_gameConstant::GET_CODE_FIND_PASS_WORD};
    code.unused2 = 1;
    request(code);
}

void PhoneResetLayer::onReset() {
    if (!acceptPhone() || !acceptPassword() ||
        !accept(verifyOTP(otp_.text()), Language::INPUT_TIPS3, Language::Illegal_OTP))
        return;
    RegisterPlayerMsg reset{.account = phone_.text(),
                            .password = password_.text(),
                            .refereePhone = kCountryPrefix + phone_.text(),
                            .mobileCode = static_cast<int>(parseInteger(otp_.text()).value_or(0)),
                            .userPackge = Platform::getAPKPackage().value_or(""),
                            .userChannel = StatisticsApi::getCampaign()};
    reset.unused1 = 1;
    request(reset);
}

} // namespace zq
