/*
 * Shows the player's name, id, phone number and avatar, and lets the player ask for another
 * avatar. A tap in the list only marks an item and previews it. submitHead sends the marked item's
 * number, and the session's record changes when a successful answer reaches onAnswer. The pointer
 * selectedHead_ ties these steps together, and the submit button is on only after a choice that
 * differs from the current avatar.
 */
#include "app/lobby/profile/UserInfoLayer.h"

#include "app/global/GameGlobal.h"
#include "app/language/Language.h"
#include "app/lobby/LocalPlayer.h"
#include "app/msg/AccountMsgs.h"
#include "app/msg/Records.h"
#include "app/network/Link.h"
#include "app/popMsg/PopMsg.h"
#include "app/zelqorix/common/SeatEffects.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace zq {
namespace {

constexpr int kNameLength = 6;
constexpr int kResultChanged = 2;
constexpr Color kEnabledOutline{0, 130, 30};
constexpr Color kDisabledOutline{77, 77, 77};

} // namespace

void UserInfoLayer::onCreate() {
    createResoueceBinding({
        {"Panel_Mask", [this] { close(); }},
        {"btnClose", [this] { close(); }},
        {"btnSubmitHead", [this] { submitHead(); }},
    });
    listen<UpdatePlayerInfoMsgAck>(*this, [this](const UpdatePlayerInfoMsgAck& ack) { onAnswer(ack); });
    updateUI();
    initHeadList();
    showZoom(get("Panel_1"));
}

/// Before a login answer the player is who the lobby says they are.
int UserInfoLayer::currentHead() {
    return hasPlayerRecord() ? g_gameGlobal->getMyselfInfo().headImg : kLobbyAvatar;
}

void UserInfoLayer::updateUI() {
    const GamePlayerVO& player = g_gameGlobal->getMyselfInfo();
    const bool known = hasPlayerRecord();
    showAvatar(get("Panel_1/head"), currentHead());
    // Without a player record, the local id stands in for both the name and the id.
    const std::string name = known ? player.playerName : localUserId();
    get<Label>("nameBg/name").setText(seatName(name, kNameLength));
    get<Label>("idBg/id").setText(known ? std::to_string(player.playerIndex) : localUserId());

    const std::string& phone = g_gameGlobal->getBundlingPhoneNum();
    get<Label>("phoneBg/phone").setText(phone);
    get("phoneBg/noPhone").setVisible(phone.empty());
}

void UserInfoLayer::initHeadList() {
    auto& headList = get<ListView>("headList");
    Node& first = *headList.items().front();
    // The copy is taken before the loop gives the first item its handler, its picture and perhaps
    // the mark, so the later items start from the layout's plain state.
    const auto model = first.clone();
    const std::string current = numberedAvatar(currentHead());

    for (int number = 1; number <= kAvatarCount; ++number) {
        Node& item = number == 1 ? first : headList.pushClone(*model);
        item.setTag(number);
        item.onClick([this, &item] { chooseHead(item); });
        showAvatar(item.get("content"), number);
        // Both sides go through numberedAvatar, so the mark follows the avatar that a number leads
        // to. When none matches, nothing is selected and the list is not moved.
        if (numberedAvatar(number) == current)
            markHead(item);
    }
    if (selectedHead_)
        headList.reveal(*selectedHead_);
    enableSubmit(false);
}

void UserInfoLayer::markHead(Node& item) {
    // The old mark is cleared first, so a second tap on the marked item leaves it marked.
    if (selectedHead_)
        selectedHead_->get("status").setVisible(false);
    selectedHead_ = &item;
    item.get("status").setVisible(true);
}

void UserInfoLayer::chooseHead(Node& item) {
    markHead(item);
    // The large picture shows what a submit would ask for.
    showAvatar(get("Panel_1/head"), item.tag());
    // Going back to the current avatar turns the button off again, as there would be nothing to
    // change.
    enableSubmit(item.tag() != currentHead());
}

void UserInfoLayer::enableSubmit(bool enabled) {
    get<Button>("btnSubmitHead").setEnabled(enabled);
    get<Label>("btnSubmitHead/text").setOutline(enabled ? kEnabledOutline : kDisabledOutline, 2);
}

// Relies on selectedHead_ being set. The button that leads here is enabled only by chooseHead,
// which marks an item first.
void UserInfoLayer::submitHead() const {
    if (g_longConnect)
        sendMsg(UpdatePlayerInfoMsg{.headImg = selectedHead_->tag()});
    else
        ShowToastMsg(Language::UPDATEPLAYERINFO_FAILD);
}

void UserInfoLayer::onAnswer(const UpdatePlayerInfoMsgAck& ack) {
    if (ack.result != kResultChanged)
        return ShowToastMsg(Language::UPDATEPLAYERINFO_FAILD);
    ShowToastMsg(Language::UPDATEPLAYERINFO_SUCCEED);
    // The number comes from the answer, not from the selection, and is stored before updateUI,
    // which reads it back through currentHead.
    g_gameGlobal->getMyselfInfo().headImg = ack.headImg;
    updateUI();
    enableSubmit(false);
}

} // namespace zq
