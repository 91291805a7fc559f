#pragma once

#include "packages/mvc/ViewBase.h"

namespace zq {

struct LoginMsg;

enum class LoginType { Facebook = 1, Google, Phone };

/// The ways into the lobby. Without a server the guest and phone buttons lead straight there, and the social buttons
/// are hidden.
class LoginScene : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_login/csd/LoginScene.csb";

    LoginScene();

    void LoginBtnClick(LoginType loginType);
    /// Locks the login buttons for a moment, or frees them at once.
    void forbLoginBtn(bool locked = true);
    /// Sends a login and covers the screen while the buttons are locked.
    bool loginRequest(const LoginMsg& record);

    // No control leads to these.
    void onBackEvent();
    static void copyServiceEmail();
    /// Opens the test-login panel, for developers only.
    void openGuestLogin();

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void runBtnAction(double duration = 0.5, double gap = 0.5);

    Node& btnFacebook_ = get("btnFacebook");
    Node& btnGooglePlay_ = get("btnGooglePlay");
    Node& btnPhone_ = get("btnPhone");
    /// Where the social buttons come to rest.
    const float OriginY_ = btnFacebook_.position().y;
    Weak<Node> pPhoneLoginLayer_;
    Weak<Node> pGuestLoginNode_;
};

} // namespace zq
