#include "app/lobby/withdraw/WithdrawBankInfoLayer.h"

#include "app/global/format/Strings.h"
#include "app/global/format/Validators.h"
#include "app/global/ui/EditBoxes.h"
#include "app/language/Language.h"
#include "app/msg/AccountMsgs.h"
#include "app/network/Link.h"
#include "app/popMsg/PopMsg.h"
#include "engine/ui/Label.h"

namespace zq {
namespace {

constexpr int kPhoneDigits = 10;

struct Check {
    Validity verdict;
    Language::Text whenEmpty;
    Language::Text whenInvalid;
};

std::optional<Language::Text> firstFailure(std::initializer_list<Check> checks) {
    for (const Check& check : checks)
        if (check.verdict != Validity::Valid)
            return check.verdict == Validity::Empty ? check.whenEmpty : check.whenInvalid;
    return std::nullopt;
}

std::string cleanIfsc(std::string text) {
    for (char& letter : text)
        if (isLower(letter))
            letter = static_cast<char>(letter - 'a' + 'A');
    return RejectSpecialChar(text);
}

} // namespace

WithdrawBankInfoLayer::WithdrawBankInfoLayer(BankInfoParams params)
    : ZoomPopup(RESOURCE_FILENAME),
      params_(std::move(params)),
      nameValue_(replaceEditBox(get<EditBox>("nameValue"))),
      phoneValue_(replaceEditBox(get<EditBox>("phoneValue"), {.maxLength = kPhoneDigits, .mode = InputMode::Numeric})),
      UPIValue_(replaceEditBox(get<EditBox>("UPIValue"))),
      accountValue_(replaceEditBox(get<EditBox>("accountValue"), {.mode = InputMode::Numeric})),
      IFSCValue_(replaceEditBox(get<EditBox>("IFSCValue"), {.mode = InputMode::Email})),
      BankNameValue_(replaceEditBox(get<EditBox>("BankNameValue"))) {}

void WithdrawBankInfoLayer::onCreate() {
    createResoueceBinding({
        {"btnClose", [this] { onClose(); }},
        {"btnSubmit", [this] { onSubmit(); }},
        {"selectedUPIPanel", [this] { refreshTypePanel(PayoutMode::upi); }},
        {"selectedBankPanel", [this] { refreshTypePanel(PayoutMode::bank); }},
    });
    showZoom(get("contentBg"));
    createBaseMap();
    listen<MobileCodeMsgAck>(*this, [this](const MobileCodeMsgAck& ack) { onAnswer(ack); });
    IFSCValue_.onEdit(EditEvent::Ended, [this] { IFSCValue_.setText(cleanIfsc(IFSCValue_.text())); });
    fixPanel();
    refreshTypePanel(params_.pSubType);
}

void WithdrawBankInfoLayer::fixPanel() {
    get<Label>("titleBg/title").setText(params_.pType == BankInfoParams::modify ? "Modify" : "Bank Details");
    if (const auto& upi = params_.pInfo.upiInfo) {
        holders_[PayoutMode::upi] = upi->upiName;
        phoneValue_.setText(upi->upiPhone);
        UPIValue_.setText(upi->upiAccount);
    }
    if (const auto& bank = params_.pInfo.bankInfo) {
        holders_[PayoutMode::bank] = bank->bankName;
        accountValue_.setText(bank->bankAccount);
        IFSCValue_.setText(bank->bankIfsc);
        BankNameValue_.setText(bank->bankNm);
    }
}

void WithdrawBankInfoLayer::refreshTypePanel(PayoutMode mode) {
    if (mode_)
        holders_[*mode_] = nameValue_.text();
    mode_ = mode;
    // A form without a holder yet starts with the name that is already there.
    if (const std::string& holder = holders_[mode]; !holder.empty())
        nameValue_.setText(holder);
    get("UPITypePanel").setVisible(mode == PayoutMode::upi);
    get("BankTypePanel").setVisible(mode == PayoutMode::bank);
    tickPayoutMode(*this, mode);
}

void WithdrawBankInfoLayer::onSubmit() const {
    if (const auto mistake = findMistake())
        return ShowToastMsg(*mistake);
    if (!g_longConnect)
        return ShowToastMsg(Language::TIPS_NETEORRN);
    sendMsg(bindingRequest());
}

std::optional<std::string_view> WithdrawBankInfoLayer::findMistake() const {
    using namespace Language;
    const Check name{verifyName(nameValue_.text()), INPUT_TIPS1, INPUT_TIPS1};
    if (mode_ == PayoutMode::upi)
        return firstFailure({name,
                             {verifyPhone(phoneValue_.text()), INPUT_TIPS2, Illegal_Phone},
                             {verifyUPI(UPIValue_.text()), INPUT_TIPS4, Illegal_UPI}});
    return firstFailure({name,
                         {verifyBankAccount(accountValue_.text()), INPUT_TIPS5, INPUT_TIPS8},
                         {verifyIFSC(IFSCValue_.text()), INPUT_TIPS6, Illegal_IFSC},
                         {verifyBankName(BankNameValue_.text()), INPUT_TIPS5, Illegal_BANKNAME}});
}

MobileCodeMsg WithdrawBankInfoLayer::bindingRequest() const {
    MobileCodeMsg request{.upiName = nameValue_.text()};
    if (mode_ == PayoutMode::upi) {
        request.unused5 = purpose::kUpi;
        request.phoneNumber = kCountryPrefix + phoneValue_.text();
        request.account = UPIValue_.text();
    } else {
        request.unused5 = purpose::kBankAccount;
        request.phoneNumber = IFSCValue_.text();
        request.account = accountValue_.text();
        request.extInfo = BankNameValue_.text();
    }
    return request;
}

void WithdrawBankInfoLayer::onAnswer(const MobileCodeMsgAck& ack) {
    if (!purpose::bindsAccount(ack.unused5))
        return;
    if (!ack.resultStr.empty())
        ShowToastMsg(ack.resultStr);
    closeView();
}

void WithdrawBankInfoLayer::setCloseFunc(std::function<void()> callback, bool keepOpen) {
    closeFunc_ = keepOpen ? std::move(callback) : nullptr;
}

void WithdrawBankInfoLayer::onClose() {
    if (closeFunc_)
        closeZoom(get("contentBg"), closeFunc_);
    else
        closeView();
}

} // namespace zq
