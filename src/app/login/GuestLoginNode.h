#pragma once

#include "engine/ui/EditBox.h"
#include "packages/mvc/ZoomPopup.h"

namespace zq {

/// For developers: signs in with a made-up account, and chooses the game server and the source of updates.
class GuestLoginNode : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_login/csd/GuestLoginLayer.csb";

    GuestLoginNode() : ZoomPopup(RESOURCE_FILENAME) {}

    /// The account that was last typed here.
    [[nodiscard]] static std::string getAccountCache();
    static void setAccountCache(std::string_view account);

private:
    void onCreate() override;
    void onClosed() override;
    void signIn(const std::string& suffix);
    void refreshServerPanel();
    void onServerSelect(int entry);
    void refreshUpdatePanel();
    void onUpdateSelect(int entry);

    EditBox& account_ = get<EditBox>("nameValue");
    Node& serverPanel_ = get("serverPanel");
    Node& updatePanel_ = get("updatePanel");
    /// From 1.
    int pServerSelected_ = 0;
    int pUpdateSelected_ = 0;
};

} // namespace zq
