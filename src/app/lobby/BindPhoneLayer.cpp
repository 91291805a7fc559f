/*
 * Collects a payer's name and phone in a popup and keeps them in the device's store. onCreate
 * connects the buttons and the server's answer, then fills the boxes from the store. Confirming
 * checks both texts, saves them and tells the parent node if that is a PayerScreen, while skipping
 * goes through the weak reference in the parameters. A request for a code leaves the popup open,
 * and its answer drives the countdown on the button.
 */
#include "app/lobby/BindPhoneLayer.h"

#include "app/global/format/Validators.h"
#include "app/global/ui/EditBoxes.h"
#include "app/language/Language.h"
#include "app/msg/AccountMsgs.h"
#include "app/network/Link.h"
#include "app/popMsg/PopMsg.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Button.h"

namespace zq {
namespace {

constexpr auto kNameKey = "userName";
constexpr auto kPhoneKey = "userPhone";

/// The box takes only digits, but it starts with whatever the store holds.
Validity verifyPhoneDigits(const std::string& phone) {
    // Text that the filter would change is Invalid at once. Only what it leaves alone reaches
    // verifyPhone, which can tell an empty phone from a wrong one.
    return RejectUnNumChar(phone) == phone ? verifyPhone(phone) : Validity::Invalid;
}

} // namespace

PayerDetails PayerDetails::stored() {
    return {store().getString(kNameKey), store().getString(kPhoneKey)};
}

void PayerDetails::save() const {
    // The name goes last: it is what tells the shops that there are details.
    store().setString(kPhoneKey, phone);
    store().setString(kNameKey, name);
}

BindPhoneLayer::BindPhoneLayer(BindPhoneParams params)
    : ZoomPopup(RESOURCE_FILENAME),
      params_(std::move(params)),
      nameValue_(get<EditBox>("nameValue")),
      phoneValue_(get<EditBox>("phoneValue")),
      countdown_(get<Button>("btnGetOTP"), get<Label>("btnGetOTPWord")) {}

void BindPhoneLayer::onCreate() {
    createResoueceBinding({
        {"btnClose", [this] { onClose(); }},
        {"btnConfirm", [this] { onConfirm(); }},
        {"btnGetOTP", [this] { onGetOTP(); }},
        {"skipBtn", [this] { onSkip(); }},
    });
    listen<MobileCodeMsgAck>(*this, [this](const MobileCodeMsgAck& ack) { onCodeAnswer(ack); });

    replaceEditBox(nameValue_);
    replaceEditBox(phoneValue_, {.maxLength = kPhoneLength, .mode = InputMode::Numeric});
    replaceEditBox(get<EditBox>("otpValue"), {.mode = InputMode::Numeric});
    // The name alone decides, because save() writes it after the phone: where there is a name, the
    // phone has been stored before it.
    if (const PayerDetails payer = PayerDetails::stored(); !payer.name.empty()) {
        nameValue_.setText(payer.name);
        phoneValue_.setText(payer.phone);
    }
    showRows();
    showZoom(contentBg_);
}

void BindPhoneLayer::showRows() {
    // Only a payment hides the code panel and shows the note instead. The types none and
    // withdrawal both keep the panel.
    const bool payment = params_.pType == BindType::payment;
    get("otpPanel").setVisible(!payment);
    get("paymentNote").setVisible(payment);
    get("skipBtn").setVisible(payment && params_.isShow && !params_.payPlayerName);
}

void BindPhoneLayer::setCloseFunc(std::function<void()> callback, bool isNotClose) {
    // The callback has an effect only together with the flag: onClose runs it when both are set
    // and otherwise just closes the view.
    closeFunc_ = std::move(callback);
    isNotClose_ = isNotClose;
}

void BindPhoneLayer::onConfirm() {
    const PayerDetails payer{nameValue_.text(), phoneValue_.text()};
    if (verifyName(payer.name) != Validity::Valid || verifyPhoneDigits(payer.phone) != Validity::Valid)
        return ShowToastMsg(Language::BIND_INFORMATION);
    // Saving comes before the opener is told, so that it finds the new details when it reads the
    // store.
    payer.save();
    ShowToastMsg(Language::BINGING_PAYPHONE);
    // The parent may be any node. The cast gives null for one that is no PayerScreen, and then
    // nobody is told.
    if (auto* opener = dynamic_cast<PayerScreen*>(parent()))
        opener->updatelbStr();
    closeView();
}

void BindPhoneLayer::onGetOTP() {
    if (const Validity phone = verifyPhoneDigits(phoneValue_.text()); phone != Validity::Valid)
        return ShowToastMsg(phone == Validity::Empty ? Language::INPUT_TIPS2 : Language::Illegal_Phone);
    MobileCodeMsg request{.phoneNumber = kCountryPrefix + phoneValue_.text()};
    request.unused2 = 1;
    // Despite its name this field carries the purpose of the request. onCodeAnswer reads the field
    // of the same name in the answer to choose its branch.
    request.unused5 = purpose::kOneTimeCode;
    sendMsg(request);
}

void BindPhoneLayer::onCodeAnswer(const MobileCodeMsgAck& ack) {
    // Any purpose but these two counts as the answer to a code request. The running countdown is
    // stopped first, and a new one starts from the time that the server gives.
    if (ack.unused5 != purpose::kPayer && ack.unused5 != purpose::kWithdrawalPhone) {
        countdown_.stopCountDown();
        return countdown_.startCountDown(ack.time);
    }
    if (!ack.resultStr.empty())
        ShowToastMsg(ack.resultStr);
    closeView();
}

void BindPhoneLayer::onSkip() {
    if (PayerScreen* shop = params_.parent.get()) {
        // The flag has to be set before the call, since the purchase goes on inside it. If the
        // shop has gone meanwhile, the popup merely closes.
        shop->isSkip = true;
        shop->onBtnConfirmClick();
    }
    closeView();
}

void BindPhoneLayer::onClose() {
    if (closeFunc_ && isNotClose_)
        closeZoom(contentBg_, closeFunc_);
    else
        closeView();
}

} // namespace zq
