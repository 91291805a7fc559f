#include "app/login/GuestLoginNode.h"

#include "app/global/AudioMgr.h"
#include "app/global/Config.h"
#include "app/global/session/ConfigParams.h"
#include "app/global/ui/EditBoxes.h"
#include "app/language/Language.h"
#include "app/login/LoginRecord.h"
#include "app/network/LongConn.h"
#include "app/network/login_data.h"
#include "app/popMsg/PopMsg.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Label.h"

namespace zq {
namespace {

constexpr auto kAccountKey = "LocalTestLoginAccount";
constexpr std::size_t kShortestAccount = 4;
constexpr int kSimulatedUsers = 4;
constexpr std::array kEntries = {"panelLocal", "panelDevelop", "panelAlpha", "panelRelease"};
constexpr int kEntryCount = kEntries.size();
constexpr Color kEnabled = Color::rgb(0x3FCB7C);
constexpr Color kDisabled = Color::rgb(0xF2606C);

bool checkAccount(std::string_view account) {
    if (account.size() < kShortestAccount)
        ShowToastMsg(account.empty() ? Language::INPUT_ACCOUNT : Language::INPUT_ACCOUNTTIPS);
    return account.size() >= kShortestAccount;
}

Node& entryOf(const Node& panel, int entry) {
    return panel.get(kEntries.at(entry - 1));
}

void showEntry(Node& entry, bool selected, bool enabled) {
    entry.get("selectFlag").setVisible(selected);
    entry.get("statusFlag").setColor(enabled ? kEnabled : kDisabled);
    entry.setTouchEnabled(enabled);
}

} // namespace

void GuestLoginNode::onCreate() {
    createResoueceBinding({
        {"closeBtn", [this] { close(); }},
        {"btnLogin", [this] { signIn(""); }},
    });
    for (int user = 1; user <= kSimulatedUsers; ++user)
        get("btnUser" + std::to_string(user)).onClick([this, user] { signIn('_' + std::to_string(user)); });
    for (int entry = 1; entry <= kEntryCount; ++entry) {
        entryOf(serverPanel_, entry).onClick([this, entry] { onServerSelect(entry); });
        entryOf(updatePanel_, entry).onClick([this, entry] { onUpdateSelect(entry); });
    }
    replaceEditBox(account_).setText(getAccountCache());
    pServerSelected_ = store().getInt(NetConfig::kSelectionKey, g_config->G_SERVER_SELECTED);
    pUpdateSelected_ = store().getInt(ConfigParams::kHotUpdateIndexKey, g_config->G_HOT_UPDATE_SELECTED);
    refreshServerPanel();
    refreshUpdatePanel();
    showZoom(get("contentBg"));
}

void GuestLoginNode::onClosed() {
    g_AudioMgrInst->saveSfxVolume();
}

std::string GuestLoginNode::getAccountCache() {
    return store().getString(kAccountKey);
}

void GuestLoginNode::setAccountCache(std::string_view account) {
    store().setString(kAccountKey, account);
}

void GuestLoginNode::signIn(const std::string& suffix) {
    const std::string account = account_.text() + suffix;
    if (!checkAccount(account))
        return;
    login_data::login(loginRecordOf({.id = account, .name = account, .photo = g_config->G_TEST_LOGIN_PASSWORD}));
    setAccountCache(account_.text());
}

void GuestLoginNode::refreshServerPanel() {
    NetConfig& servers = services().require(g_netConfig);
    servers.prepareServerConfig();
    for (int entry = 1; entry <= kEntryCount; ++entry) {
        const ServerList& list = servers.AllServerConfig.at(entry - 1);
        Node& node = entryOf(serverPanel_, entry);
        showEntry(node, entry == pServerSelected_, !list.empty() && list.front().status);
        node.get<Label>("text").setText(list.empty() || list.front().ip.empty() ? "Not set" : list.front().ip);
    }
    if (g_longConnect) {
        g_longConnect->initServerConfig();
        g_longConnect->closeCurLongConn();
    }
}

void GuestLoginNode::onServerSelect(int entry) {
    if (std::exchange(pServerSelected_, entry) == entry)
        return;
    store().setInt(NetConfig::kSelectionKey, entry);
    refreshServerPanel();
}

void GuestLoginNode::refreshUpdatePanel() {
    for (int entry = 1; entry <= kEntryCount; ++entry)
        showEntry(entryOf(updatePanel_, entry), entry == pUpdateSelected_,
                  g_config->G_HOT_UPDATE_URL_LIST.at(entry - 1).status);
}

void GuestLoginNode::onUpdateSelect(int entry) {
    if (std::exchange(pUpdateSelected_, entry) == entry)
        return;
    store().setInt(ConfigParams::kHotUpdateIndexKey, entry);
    ShowToastMsg(Language::RESTART_HOTUPDATE);
    refreshUpdatePanel();
}

} // namespace zq
