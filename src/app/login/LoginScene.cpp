#include "app/login/LoginScene.h"

#include "app/global/AudioMgr.h"
#include "app/global/Config.h"
#include "app/global/GameGlobal.h"
#include "app/global/RecordManager.h"
#include "app/global/images/ImageDownloader.h"
#include "app/language/Language.h"
#include "app/lobby/support/ServiceLayer.h"
#include "app/login/GuestLoginNode.h"
#include "app/login/LoginRecord.h"
#include "app/login/PhoneLoginLayer.h"
#include "app/network/login_data.h"
#include "app/platform/Platform.h"
#include "app/platform/SocialApi.h"
#include "app/platform/StatisticsApi.h"
#include "app/popMsg/LoadingView.h"
#include "app/popMsg/PopMsg.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/UrlOpener.h"
#include "engine/ui/Label.h"
#include "host/NativeBridge.h"

namespace zq {
namespace {

constexpr double kLockSeconds = 1.5;
constexpr double kRefusalDelay = 0.1;
constexpr float kSlideDistance = 200;

struct Provider {
    void (*signIn)(SocialCallback);
    FunnelStep tapped, succeeded, failed;
    std::string_view refusal;
};

constexpr Provider kFacebook{FacebookApi::FacebookLogin, FunnelStep::facebookTapped, FunnelStep::facebookSucceeded,
                             FunnelStep::facebookFailed, Language::FB_STATUS};
constexpr Provider kGoogle{GoogleApi::GoogleLogin, FunnelStep::googleTapped, FunnelStep::googleSucceeded,
                           FunnelStep::googleFailed, Language::GG_STATUS};

void signInWith(const Provider& provider, Weak<Node> scene) {
    provider.signIn([&provider, scene](const SocialAnswer& answer) {
        if (answer.status == SocialStatus::success) {
            login_data::login(loginRecordOf(answer));
            return g_RecordManager->addReportPoint(provider.succeeded);
        }
        g_RecordManager->addReportPoint(provider.failed);
        if (scene)
            scene->after(kRefusalDelay, [&provider] { ShowToastMsg(provider.refusal); });
    });
    g_RecordManager->addReportPoint(provider.tapped);
}

void openWebPage(const char* path) {
    if (!g_config->G_WEB_HOST.starts_with("https://") || !urlOpener().open(g_config->G_WEB_HOST + path))
        ShowToastMsg(Language::PAGE_UNAVAILABLE);
}

} // namespace

LoginScene::LoginScene() : ViewBase(RESOURCE_FILENAME) {
    clearRemoteImageCache();
}

void LoginScene::onCreate() {
    chance().seed(static_cast<std::uint64_t>(wallClock().seconds()));
    get<Label>("versionValue").setText(g_config->versionLabel());
    createResoueceBinding({
        {"btnFacebook", [this] { LoginBtnClick(LoginType::Facebook); }},
        {"btnGooglePlay", [this] { LoginBtnClick(LoginType::Google); }},
        {"btnPhone", [this] { LoginBtnClick(LoginType::Phone); }},
        {"btnGuest", [] { g_gameGlobal->enterLobby(); }},
        {"btnService", [this] { add<ServiceLayer>(0); }},
        {"btnPolicy1", [] { openWebPage("/terms_of_service.html"); }},
        {"btnPolicy2", [] { openWebPage("/privacy_policy.html"); }},
    });
    for (Node* button : {&btnFacebook_, &btnGooglePlay_}) {
        button->setVisible(false);
        button->setOpacity(0);
        button->setY(OriginY_ - kSlideDistance);
    }
    getResourceNode()->play("idle", Play::Loop);
}

void LoginScene::onEnter() {
    g_gameGlobal->setLoginScene(this);
    g_AudioMgrInst->playBGM("sound/lobby_bg.mp3");
    runBtnAction(0.4, 0.1);
    StatisticsApi::prepareConfig();
}

void LoginScene::onExit() {
    if (g_gameGlobal->getLoginScene() == this)
        g_gameGlobal->setLoginScene(nullptr);
    g_AudioMgrInst->stopAll();
}

void LoginScene::runBtnAction(double duration, double gap) {
    const auto slideIn = [&](const Node& button) {
        return act::parallel({act::fadeIn(duration), act::moveTo(duration, {button.position().x, OriginY_})});
    };
    btnFacebook_.run(slideIn(btnFacebook_));
    btnGooglePlay_.run({act::delay(gap), slideIn(btnGooglePlay_)});
}

void LoginScene::LoginBtnClick(LoginType loginType) {
    forbLoginBtn();
    if (loginType == LoginType::Phone)
        pPhoneLoginLayer_ = getResourceNode()->addChild(create<PhoneLoginLayer>(), kLoginPopupZOrder);
    else
        signInWith(loginType == LoginType::Facebook ? kFacebook : kGoogle, *this);
}

void LoginScene::forbLoginBtn(bool locked) {
    for (Node* button : {&btnFacebook_, &btnGooglePlay_, &btnPhone_}) {
        button->setTouchEnabled(!locked);
        if (!locked)
            continue;
        const auto unlock = [button] {
            LoadingView::close();
            button->setTouchEnabled(true);
        };
        button->stopAllActions();
        button->run({act::delay(kLockSeconds), act::call(unlock)});
    }
}

bool LoginScene::loginRequest(const LoginMsg& record) {
    login_data::login(record);
    LoadingView::open();
    forbLoginBtn();
    return true;
}

void LoginScene::onBackEvent() {
    onPlayTouchedSFX();
    ShowConfirmCancelBox(Language::isExitGame, {.confirmFunc = GameGlobal::exitGame});
}

void LoginScene::copyServiceEmail() {
    Platform::copyMsgToClipBoard(g_gameGlobal->getServiceContact().email);
    ShowToastMsg(Language::COPY_SUCCEED);
}

void LoginScene::openGuestLogin() {
    if ((isDeveloperDesktop() || g_config->G_GUEST_LOGIN) && !pGuestLoginNode_)
        pGuestLoginNode_ = getResourceNode()->addChild(create<GuestLoginNode>(), kLoginPopupZOrder);
}

} // namespace zq
