#include "app/login/PhonePopup.h"

#include "app/global/RecordManager.h"
#include "app/global/format/Validators.h"
#include "app/global/ui/EditBoxes.h"
#include "app/language/Language.h"
#include "app/popMsg/PopMsg.h"

namespace zq {
namespace {

constexpr int kPasswordLength = 10;

} // namespace

PhonePopup::PhonePopup(std::string_view layout) : ZoomPopup(layout) {
    createResoueceBinding({
        {"btnClose", [this] { close(); }},
        {"btnSwitchPSW", [this] { refreshPassword(password_.password()); }},
    });
    replaceEditBox(phone_, {.maxLength = kPhoneLength, .mode = InputMode::Phone});
    replaceEditBox(password_, {.maxLength = kPasswordLength});
    refreshPassword(false);
    showZoom(get("contentBg"));
}

void PhonePopup::countEdits(EditBox& field, FunnelStep step) {
    field.onEdit(EditEvent::Ended, [step] { g_RecordManager->addReportPoint(step); });
}

bool PhonePopup::accept(Validity validity, std::string_view ifEmpty, std::string_view ifInvalid) {
    if (validity != Validity::Valid)
        ShowToastMsg(validity == Validity::Empty ? ifEmpty : ifInvalid);
    return validity == Validity::Valid;
}

bool PhonePopup::acceptPhone() const {
    return accept(verifyPhone(phone_.text()), Language::INPUT_TIPS2, Language::Illegal_Phone);
}

bool PhonePopup::acceptPassword() const {
    return accept(verifyPassword(password_.text()), Language::INPUT_PASSWORD, Language::INPUT_PASSWORDTIPS);
}

void PhonePopup::refreshPassword(bool pswVisible) {
    password_.setPassword(!pswVisible);
    get("btnSwitchPSW/image1").setVisible(!pswVisible);
    get("btnSwitchPSW/image2").setVisible(pswVisible);
}

} // namespace zq
