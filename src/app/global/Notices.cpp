/*
 * Shows mails and club invitations as popups on the running scene, and keeps mails in the
 * key-value store until they can be shown. The cache is one stored JSON object with a member per
 * mail, named by the decimal text of the mail's id. `pushMailCache` writes a member,
 * `getMailCache` turns one back into a message, and `showMailPopView` removes it once the popup is
 * on the scene. The open mail is tracked by a weak reference, an open invitation by its node name,
 * so the two never replace each other.
 */
#include "app/global/Notices.h"

#include "app/global/GameConstant.h"
#include "app/global/StoredJson.h"
#include "app/language/Language.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/PrivateRoomMsgs.h"
#include "app/popMsg/PopMsgView.h"
#include "engine/core/Json.h"
#include "engine/core/Service.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

namespace zq {
namespace {

constexpr auto kMailCacheKey = "mailPopViewCache";
constexpr int kMailZOrder = g_gameConstant::CLUB_INVITE_ROOM_POP_ZORDER + 1000;
// 1000 above the mails, so an invitation that arrives while a mail is open covers it.
constexpr int kInvitationZOrder = g_gameConstant::CLUB_INVITE_ROOM_POP_ZORDER + 2000;

/// A text to read and put away, in the frame of the confirm box.
class NoticePopup : public ZoomPopup {
public:
    // An empty title leaves the label as the layout file has it; invitations rely on this.
    NoticePopup(std::string_view title, std::string_view text) : ZoomPopup("kw_tips/csd/ShowConfirmBoxView.csb") {
        if (!title.empty())
            get<Label>("boxTitle").setText(title);
        setBoxText(*this, text);
    }

private:
    void onCreate() override {
        showZoom(get("Image_1"));
        createResoueceBinding({{"confirmBtn", [this] { close(); }}, {"closeBtn", [this] { close(); }}});
    }
};

struct MailPopView : NoticePopup {
    explicit MailPopView(const NotifyNewMailMsg& notice) : NoticePopup(notice.title, notice.content) {}
};

struct ClubInvitePopView : NoticePopup {
    explicit ClubInvitePopView(const RecvMsgFromPlayerMsgAck& ntyMsg)
        : NoticePopup({}, fillText(Language::CLUB_INVITATION, ntyMsg.srcPlayerIndex)) {}
};

// Weak because the popup closes itself on a button: the scene owns the node, and this reference
// must not keep it alive.
constinit Service<Weak<Node>> g_shownMail;

// Only the id is required, since the cache is keyed by it. Other members that are absent or of the
// wrong type become 0 or an empty text.
std::optional<NotifyNewMailMsg> mailOf(const Json& stored) {
    const auto id = checkedField<std::int64_t>(stored, "mailId");
    if (!id)
        return std::nullopt;
    const auto text = [&](const char* key) { return checkedField<std::string>(stored, key).value_or(""); };
    return NotifyNewMailMsg{.notifyType = checkedField<int>(stored, "notifyType").value_or(0),
                            .title = text("title"),
                            .content = text("content"),
                            .kefuWx = text("kefuWx"),
                            .mailId = *id};
}

} // namespace

void showMailPopView(const NotifyNewMailMsg& notice, int /*kind*/) {
    Scene* scene = director().runningScene();
    if (!scene)
        return;
    Weak<Node>& shown = services().require(g_shownMail);
    if (shown)
        shown->removeFromParent();
    shown = scene->addChild(create<MailPopView>(notice), kMailZOrder);
    // Comes after the popup is added. Without a running scene the function has already returned,
    // and the mail stays cached for a later attempt.
    deleteMailCache(notice.mailId);
}

void pushMailCache(const NotifyNewMailMsg& notice) {
    Json mails = storedObject(kMailCacheKey);
    // A mail pushed again under the same id overwrites its earlier entry.
    mails[std::to_string(notice.mailId)] = {{"notifyType", notice.notifyType},
                                            {"title", notice.title},
                                            {"content", notice.content},
                                            {"kefuWx", notice.kefuWx},
                                            {"mailId", notice.mailId}};
    store().setJson(kMailCacheKey, mails);
}

std::optional<NotifyNewMailMsg> getMailCache(std::optional<std::int64_t> mailId) {
    // Entries without a readable id are skipped, so a damaged one does not hide the others.
    for (const Json& stored : storedObject(kMailCacheKey))
        if (const auto mail = mailOf(stored); mail && (!mailId || mail->mailId == *mailId))
            return mail;
    return std::nullopt;
}

void deleteMailCache(std::optional<std::int64_t> mailId) {
    // Clearing everything writes an empty object, whereas a single deletion writes only if the id
    // was there.
    if (!mailId)
        store().setJson(kMailCacheKey, Json::object());
    else if (Json mails = storedObject(kMailCacheKey); mails.erase(std::to_string(*mailId)) > 0)
        store().setJson(kMailCacheKey, mails);
}

void createClubInvitePopView(const RecvMsgFromPlayerMsgAck& invitation) {
    Scene* scene = director().runningScene();
    if (!scene)
        return;
    // The name carries the sender: player 42 gives "inviteView42", so invitations from different
    // players can be open together.
    const std::string name = fmt::format("inviteView{}", invitation.srcPlayerIndex);
    if (Node* earlier = scene->child(name))
        earlier->removeFromParent();
    scene->addChild(create<ClubInvitePopView>(invitation), kInvitationZOrder).setName(name);
}

} // namespace zq
