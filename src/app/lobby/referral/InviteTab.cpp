/*
 * Shows the player's own invite code and lets them bind a friend's code once. A typed code goes
 * from the edit box to the server, and a successful answer is written into the shared player
 * record. The panel is drawn from that record alone, so whatever changes the record has to be
 * followed by a refresh.
 */
#include "app/lobby/referral/InviteTab.h"

#include "app/global/GameGlobal.h"
#include "app/global/format/Strings.h"
#include "app/global/ui/EditBoxes.h"
#include "app/language/Language.h"
#include "app/msg/BonusMsgs.h"
#include "app/msg/Records.h"
#include "app/network/Link.h"
#include "app/platform/Platform.h"
#include "app/popMsg/PopMsg.h"
#include "engine/ui/Label.h"

namespace zq {
namespace {

constexpr int kCodeLength = 6;
constexpr int kBindFailed = 0;
constexpr int kBound = 1;

} // namespace

// The record holds 0 while no code exists, and that becomes an empty optional so callers cannot
// show or share "0".
std::optional<int> myInviteCode() {
    const int code = g_gameGlobal->getMyselfInfo().inviteCode;
    return code != 0 ? std::optional(code) : std::nullopt;
}

InviteTab::InviteTab(Node& panel)
    : codeValue_(
          replaceEditBox(panel.get<EditBox>("codeValue"), {.maxLength = kCodeLength, .mode = InputMode::Numeric})),
      btnSubmitCode_(panel.get("btnSubmitCode")),
      boundMark_(panel.get("boundMark")),
      myCodeValue_(panel.get<Label>("myCodeValue")),
      btnCopyMyCode_(panel.get("btnCopyMyCode")),
      noCodeTip_(panel.get("noCodeTip")) {
    // These handlers capture `this`, so the tab must stay at one address for as long as the panel
    // can call them.
    btnSubmitCode_.onClick([this] { submitFriendCode(); });
    btnCopyMyCode_.onClick([this] { copyMyCode(); });
    listen<BindFriendCodeMsgAck>(panel, [this](const BindFriendCodeMsgAck& ack) { onBindAnswer(ack); });
}

void InviteTab::refreshHomePanel() {
    const auto myCode = myInviteCode();
    myCodeValue_.setText(myCode ? std::to_string(*myCode) : "");
    btnCopyMyCode_.setVisible(myCode.has_value());
    noCodeTip_.setVisible(!myCode);

    // A referrer of 0 means that no friend is bound yet. Any other value locks the field and swaps
    // the submit button for the mark.
    const int referrer = g_gameGlobal->getMyselfInfo().tShangji;
    const bool bound = referrer != 0;
    codeValue_.endEditing();
    codeValue_.setText(bound ? std::to_string(referrer) : "");
    codeValue_.setTouchEnabled(!bound);
    btnSubmitCode_.setVisible(!bound);
    boundMark_.setVisible(bound);
}

void InviteTab::submitFriendCode() const {
    if (const auto code = parseInteger(codeValue_.text()))
        sendMsg(BindFriendCodeMsg{.inviteCode = static_cast<int>(*code)});
    else
        ShowToastMsg(Language::INPUT_NO_CODE);
}

void InviteTab::onBindAnswer(const BindFriendCodeMsgAck& ack) {
    if (ack.result == kBound) {
        ShowToastMsg("Bind successfully!");
        // The record must be written before the refresh, which reads the referrer from it and
        // would otherwise leave the field open.
        g_gameGlobal->getMyselfInfo().tShangji = ack.inviteCode;
        refreshHomePanel();
    } else if (ack.result == kBindFailed) {
        ShowToastMsg(ack.content);
    }
}

void InviteTab::copyMyCode() const {
    // The label is empty while the player has no code, so the clipboard is left as it was.
    if (myCodeValue_.text().empty())
        return;
    Platform::copyMsgToClipBoard(myCodeValue_.text());
    ShowToastMsg(Language::COPY_SUCCEED);
}

} // namespace zq
