#include "app/login/PhoneRegisterLayer.h"

#include "app/global/GameGlobal.h"
#include "app/global/RecordManager.h"
#include "app/global/format/Validators.h"
#include "app/global/ui/EditBoxes.h"
#include "app/language/Language.h"
#include "app/login/PhoneAccounts.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace zq {
namespace {

constexpr Color kAvailable = Color::rgb(0x56E39A);
constexpr Color kOccupied = Color::rgb(0xFF8590);

} // namespace

PhoneRegisterLayer::PhoneRegisterLayer()
    : PhonePopup(RESOURCE_FILENAME),
      countdown_(get<Button>("btnGetOTP"), get<Label>("btnGetOTPWord")),
      enterTime_(wallClock().seconds()) {}

void PhoneRegisterLayer::onCreate() {
    createResoueceBinding({
        {"btnGetOTP", [this] { onGetOTP(); }},
        {"btnConfirm", [this] { onRegister(); }},
    });
    replaceEditBox(nickname_);
    countEdits(phone_, FunnelStep::registerPhoneEdited);
    countEdits(password_, FunnelStep::registerPasswordEdited);
    countEdits(replaceEditBox(get<EditBox>("otpValue"), {.mode = InputMode::Numeric}), FunnelStep::registerCodeEdited);
}

void PhoneRegisterLayer::onExit() {
    const auto seconds = static_cast<int>(wallClock().seconds() - enterTime_);
    g_RecordManager->addReportPoint(FunnelStep::registerSeconds, std::max(seconds, 0));
}

void PhoneRegisterLayer::showNameStatus(bool available) {
    auto& status = get<Label>("nameStatus");
    status.setText(available ? "Available" : "Occupied");
    status.setTextColor(available ? kAvailable : kOccupied);
    status.setVisible(true);
}

void PhoneRegisterLayer::onGetOTP() {
    if (acceptPhone())
        countdown_.startCountDown(kCodeSeconds);
}

void PhoneRegisterLayer::onRegister() {
    if (!accept(verifyName(nickname_.text()), Language::INPUT_NICKNAME) || !acceptPhone() || !acceptPassword())
        return;
    rememberPhoneAccount(phone_.text(), password_.text());
    g_gameGlobal->enterLobby();
    close();
}

} // namespace zq
