#include "app/login/PhoneLoginLayer.h"

#include "app/global/GameGlobal.h"
#include "app/global/RecordManager.h"
#include "app/login/PhoneAccounts.h"
#include "app/login/PhoneRegisterLayer.h"
#include "app/login/PhoneResetLayer.h"
#include "engine/core/Clock.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"

namespace zq {

void PhoneLoginLayer::onCreate() {
    createResoueceBinding({
        {"btnMoreAccount", [this] { showAccountPanel(!panelMoreAccount_.visible()); }},
        {"panelMoreAccount", [this] { showAccountPanel(false); }},
        {"panelRememberPSW", [this] { refreshRememberPassword(true); }},
        {"panelIgnorePSW", [this] { refreshRememberPassword(false); }},
        {"btnRegister", [this] { addChild(create<PhoneRegisterLayer>(), kLoginPopupZOrder); }},
        {"btnForgot", [this] { addChild(create<PhoneResetLayer>(), kLoginPopupZOrder); }},
        {"btnLogin", [this] { handlerLogin(); }},
    });
    countEdits(phone_, FunnelStep::loginPhoneEdited);
    countEdits(password_, FunnelStep::loginPasswordEdited);
    refreshByLocalRecord();
}

void PhoneLoginLayer::refreshByLocalRecord() {
    if (const auto accounts = loadPhoneAccounts(); !accounts.empty()) {
        btnMoreAccount_.setVisible(true);
        fillIn(accounts.front());
        refreshAccountList(accounts);
    }
    refreshRememberPassword(remembersPasswords());
}

void PhoneLoginLayer::refreshAccountList(const std::vector<PhoneAccountRecord>& accounts) {
    accountList_.removeAllItems();
    for (int number = 0; const PhoneAccountRecord& account : accounts) {
        Node& row = accountList_.pushClone(accountItem_);
        row.setTag(++number);
        row.get<Label>("account").setText(account.phone);
        row.get<Label>("lastLoginTime").setText(formatLocalTime("%Y-%m-%d\n%H:%M:%S", account.lastLoginTime));
        row.onClick([this, account] {
            fillIn(account);
            showAccountPanel(false);
        });
        row.get("btnDel").onClick([this, &row, phone = account.phone] {
            deleteAccount(phone);
            row.removeFromParent();
        });
    }
}

void PhoneLoginLayer::refreshRememberPassword(bool remembers) {
    setRemembersPasswords(remembers);
    get<CheckBox>("panelRememberPSW/CheckBox").setChecked(remembers);
    get<CheckBox>("panelIgnorePSW/CheckBox").setChecked(!remembers);
}

void PhoneLoginLayer::showAccountPanel(bool shown) {
    panelMoreAccount_.setVisible(shown);
    btnMoreAccount_.setRotation(shown ? 180 : 0);
}

void PhoneLoginLayer::fillIn(const PhoneAccountRecord& account) {
    phone_.setText(account.phone);
    password_.setText(account.password);
}

void PhoneLoginLayer::deleteAccount(const std::string& phone) {
    forgetPhoneAccount(phone);
    if (phone_.text() == phone)
        fillIn({});
}

void PhoneLoginLayer::handlerLogin() {
    if (!acceptPhone() || !acceptPassword())
        return;
    rememberPhoneAccount(phone_.text(), password_.text());
    g_gameGlobal->enterLobby();
}

} // namespace zq
