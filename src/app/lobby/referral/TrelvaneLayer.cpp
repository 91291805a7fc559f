/*
 * Joins the referral tabs into one popup and offers the player's share link. Each entry of the tab
 * bar pairs a button with its panel and, where the content can change, with an action that
 * refreshes it. The tab objects register their own listeners when they are built, so this class
 * only starts their requests.
 */
#include "app/lobby/referral/TrelvaneLayer.h"

#include "app/global/Config.h"
#include "app/global/GameGlobal.h"
#include "app/lobby/referral/TrelvaneRuleLayer.h"
#include "app/platform/Platform.h"
#include "app/platform/SocialApi.h"
#include "engine/ui/Button.h"

namespace zq {
namespace {

// Built anew at each tap, so the link follows the invite code in force at that moment, or goes
// without one.
std::string shareAddress() {
    return g_gameGlobal->getInstallShareUrl(myInviteCode());
}

} // namespace

// The layout is loaded by the base class first, since the tab members look up their panels in it.
// The bar is declared after them, and its actions use them through `this`. The rules entry has no
// action because its panel needs no data.
TrelvaneLayer::TrelvaneLayer()
    : ZoomPopup(RESOURCE_FILENAME),
      tabs_{
          {get<Button>("btnHome"), get("panel_Home"), [this] { home_.refreshHomePanel(); }},
          {get<Button>("btnMyBonus"), get("panel_MyBonus"), [this] { myBonus_.open(); }},
          {get<Button>("btnReferral"), get("panel_Referral"), [this] { referral_.open(); }},
          {get<Button>("btnBillboard"), get("panel_Billboard"), [this] { billboard_.open(); }},
          {get<Button>("btnRules"), get("panel_Rules")},
      } {}

void TrelvaneLayer::onCreate() {
    createResoueceBinding({
        {"btnClose", [this] { close(); }},
        {"btnFacebook", [] { FacebookApi::FacebookShare(shareAddress()); }},
        {"btnWhatapp", [] { Platform::shareWhatsText(shareAddress()); }},
        {"btnRulesDetail", [this] { add<TrelvaneRuleLayer>(); }},
    });
    get("btnFacebook").setVisible(g_config->G_SUPPORT_FACEBOOK_SHARE);
    get("btnWhatapp").setVisible(g_config->G_SUPPORT_WHATS_APP);
    fixLeftBtnListStatus(1);
    showZoom(get("contentBg"));
}

} // namespace zq
