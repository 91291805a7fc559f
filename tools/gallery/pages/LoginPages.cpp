/*
 * Adds pages for the splash, the updater, and the login scene with its forms and popups. afterTaps
 * reaches a form by tapping buttons in order, and overLogin opens a popup, given as a template
 * argument, on top of the login scene. What a scene should find, such as remembered accounts or
 * the update flag, is stored before that scene is made.
 */
#include "app/global/Config.h"
#include "app/login/DocumentLayers.h"
#include "app/login/GuestLoginNode.h"
#include "app/login/LoginScene.h"
#include "app/login/PhoneAccounts.h"
#include "app/login/SplashScene.h"
#include "app/update/UpdateScene.h"
#include "gallery/Pages.h"

namespace zq {
namespace {

/// The login scene after taps on these buttons, on a device that remembers some accounts or none.
Page afterTaps(std::string name, std::vector<std::string> buttons, std::vector<std::string> phones = {}) {
    return {std::move(name), [buttons, phones](AppDriver& app) {
                // Accounts are remembered before the scene is shown, so the scene can find them
                // when it is built. Pages that pass no phones add none.
                for (const std::string& phone : phones)
                    rememberPhoneAccount(phone, "marigold");
                app.show<LoginScene>();
                app.tapEach(buttons);
            }};
}

template <class Popup>
Page overLogin(std::string name) {
    return {std::move(name), [](AppDriver& app) {
                app.show<LoginScene>();
                app.open<Popup>();
            }};
}

void showUpdate(AppDriver& app) {
    // The flag is set before the scene is added, as the scene may look at it while it is being
    // made.
    g_config->G_IS_OPEN_UPDATE = true;
    auto& scene = app.scene().add<UpdateScene>();
    // Keeps the version check from starting.
    scene.stopAllActions();
    scene.onUpdateEvent({.name = UpdateEvent::SuccessMD5});
    // The events are handed in directly, with the progress after the MD5 success. Shifting by 10
    // multiplies by 1024, so this is 307200 of 675840, a bar at about 45 percent.
    scene.onUpdateEvent({.name = UpdateEvent::Progress, .downningSize = 300 << 10, .allSize = 660 << 10});
    app.settle();
}

} // namespace

void addLoginPages(Pages& pages) {
    pages.push_back({"splash", [](AppDriver& app) {
                         app.show<SplashScene>();
                         // Time moves on by a fixed half second here, so the page shows the splash
                         // at that moment.
                         app.advance(0.5);
                     }});
    pages.push_back({"update", showUpdate});
    pages.push_back(afterTaps("login", {}));
    pages.push_back(afterTaps("login-phone", {"btnPhone"}));
    pages.push_back(
        afterTaps("login-accounts", {"btnPhone", "btnMoreAccount"}, {"9000000001", "9000000002", "9000000003"}));
    pages.push_back(afterTaps("login-register", {"btnPhone", "btnRegister"}));
    pages.push_back(afterTaps("login-reset", {"btnPhone", "btnForgot"}));
    pages.push_back(overLogin<GuestLoginNode>("login-test-panel"));
    pages.push_back(overLogin<TandCLayer>("login-terms"));
    pages.push_back(overLogin<PrivacyPolicyLayer>("login-privacy"));
}

} // namespace zq
