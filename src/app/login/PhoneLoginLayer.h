#pragma once

#include "app/login/PhonePopup.h"
#include "engine/ui/ScrollView.h"

namespace zq {

struct PhoneAccountRecord;

/// Login by phone and password, with the accounts that the device remembers. No server is asked: any well-formed pair
/// enters the lobby, just as the guest button does.
class PhoneLoginLayer : public PhonePopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_login/csd/PhoneLogin.csb";

    PhoneLoginLayer() : PhonePopup(RESOURCE_FILENAME) {}

    /// Lists the stored accounts and fills in the newest.
    void refreshByLocalRecord();

private:
    void onCreate() override;
    void refreshAccountList(const std::vector<PhoneAccountRecord>& accounts);
    void refreshRememberPassword(bool remembers);
    void showAccountPanel(bool shown);
    void fillIn(const PhoneAccountRecord& account);
    void deleteAccount(const std::string& phone);
    void handlerLogin();

    Node& btnMoreAccount_ = get("btnMoreAccount");
    Node& panelMoreAccount_ = get("panelMoreAccount");
    ListView& accountList_ = get<ListView>("accountList");
    Node& accountItem_ = get("accountItem");
};

} // namespace zq
