/*
 * Shows a Teen Patti table: it fits the felt to the screen, wires the buttons, creates the seats
 * and passes chat on to the players. The constructor installs the shared gamedata record that the
 * other steps read and fill. onCreate() then sets up the layout and the listeners, but there are
 * no seats until initRoomInfo() receives a room with a positive seat count. Code that reaches for
 * a player therefore checks first that there is one. When the screen changes size, the felt is
 * fitted again and the seats follow their anchors.
 */
#include "app/zelqorix/teenpatti/TpGameBaseView.h"

#include "app/global/AudioMgr.h"
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/format/Money.h"
#include "app/language/Language.h"
#include "app/lobby/SettingLayer.h"
#include "app/msg/ShopMsgs.h"
#include "app/msg/TableMsgs.h"
#include "app/network/Link.h"
#include "app/popMsg/PopMsg.h"
#include "app/zelqorix/common/GameChat.h"
#include "app/zelqorix/common/KwUtils.h"
#include "app/zelqorix/teenpatti/players/TpTablePlayers.h"
#include "app/zelqorix/teenpatti/utils/TpUtils.h"
#include "app/zelqorix/teenpatti/widgets/TpHeadImgView.h"
#include "engine/scene/Director.h"
#include "engine/ui/Sprite.h"

namespace zq::teenpatti {
namespace {

using namespace TpConstant;

constexpr int kEffectsZ = 100;
constexpr int kPopupZ = 101;
constexpr double kSwitchLockSeconds = 3;

/// How much shorter than the screen the felt is: the top bar above it, my buttons below.
constexpr float kAroundFelt = 244;

struct TablePicture {
    std::string_view file;
    float felt;
};

/// The tallest table that leaves the top bar and my buttons their room: it gives a 4:3 screen a taller felt, not an
/// empty band.
TablePicture tablePicture(float screenHeight) {
    // Ordered from tall to short, as the first fit is taken: a height of 960 leaves 716 for the
    // first and 800 leaves 556 for the second. Lower screens get the plain table, whose 476 fits a
    // height of 720 exactly.
    constexpr TablePicture kTables[] = {{"img_table_4x3.png", 716}, {"img_table_16x10.png", 556}};
    for (const TablePicture& table : kTables)
        if (table.felt <= screenHeight - kAroundFelt)
            return table;
    return {"img_table.png", 476};
}

template <class Popup, class... Args>
void openPopup(Args&&... args) {
    // Hangs on the running scene, not on the table, so the table's own scaling does not touch it.
    director().runningScene()->addChild(create<Popup>(std::forward<Args>(args)...), kPopupZ);
}

} // namespace

TpGameBaseView::TpGameBaseView(int) : baseLayer(RESOURCE_FILENAME), roundEffects_(addChild(create<Node>(), kEffectsZ)) {
    services().install(gamedata).table = this;
    // If table B is built while A still lives, the record names B by the time A ends, and A leaves
    // it in place. Without the check, A would take the record away from B.
    hold(Subscription([this] {
        // A table whose scene is replaced ends after the next one has been built.
        if (gamedata && gamedata->table == this)
            services().remove(gamedata);
    }));
}

void TpGameBaseView::onCreate() {
    fitToScreen();
    wireButtons();
    showCoinOfGameType(get("panel_bg/img_totalbet"));

    sendMsg(GetExpressionItemMsg{.sType = 1});
    listen<GetExpressionItemMsgAck>(
        *this, [](const GetExpressionItemMsgAck& ack) { g_gameGlobal->setPropList(ack.itemInfos); });
    listen<PlayerPokerGameOverAckMsg>(*this, [this](const PlayerPokerGameOverAckMsg& msg) { settle(msg); });
    listen<TalkingInGameMsg>(*this, &showTalk);
    listen(*this, EVENT_HIDE_SHOW_BTN_SEE, [this](const SeeButtonChange& change) {
        if (!change.goAmt)
            btn_seecard_.setVisible(change.isShow);
    });
}

void TpGameBaseView::onEnter() {
    g_AudioMgrInst->playBGM("sound/TP.mp3");
}

void TpGameBaseView::onScreenResized() {
    baseLayer::onScreenResized();
    fitToScreen();
}

void TpGameBaseView::fitToScreen() {
    fitWideScreen();
    const float height = director().visibleSize().height;
    const TablePicture picture = tablePicture(height);
    auto& table = get<Sprite>("img_table");
    // A height of 900 leaves 656, takes the picture with a felt of 556 and stretches it by about
    // 1.18.
    table.setImage(res(picture.file));
    // Between the shapes that have a picture of their own, the felt stretches the rest of the way.
    table.setScale({1, (height - kAroundFelt) / picture.felt});
    if (!gamedata)
        return;
    // Before createSeats() there are no controllers to move; afterwards each one is brought to its
    // anchor in the layout.
    for (const auto& [seat, controller] : gamedata->tablePlayers)
        if (const Node* head = find("node_pos_head" + std::to_string(seat)); head && controller)
            controller->followAnchors(head->position());
}

/// A very wide screen stretches everything sideways; the table takes a little of that back.
void TpGameBaseView::fitWideScreen() {
    const Size pixels = director().frameSize();
    const Size design = director().visibleSize();
    const float sx = pixels.width / design.width;
    const float sy = pixels.height / design.height;
    // Applies from twice as wide as high, and gives back a fifth of the sideways stretch. With
    // 2400 by 1080 pixels on a design of 1280 by 720, sx is 1.875 and sy 1.5, so the panel is
    // scaled by 0.8 + 0.2 * 0.8 = 0.96.
    const float fixScaleX = sx > sy && pixels.width >= 2 * pixels.height ? 0.8f + 0.2f * sy / sx : 1;
    panel_bg_.setScale({fixScaleX, 1});
}

void TpGameBaseView::wireButtons() {
    // The question is chosen when the button is pressed, so it matches the game's state at that
    // moment.
    const auto askToLeave = [] {
        ShowConfirmCancelBox(TpUtils::isGameGoing() ? Language::TIPS_LEAVEROOM1 : Language::TIPS_LEAVEROOM2,
                             {.confirmFunc = leaveTable, .bCloseBox = true});
    };
    createResoueceBinding({
        {"menuBtn", [&menu = get("menuBg")] { menu.setVisible(!menu.visible()); }},
        {"btn_leave", askToLeave},
        {"btn_setting", [] { openPopup<SettingLayer>(true); }},
        {"chatBtn", [] { openPopup<GameChat>(GAME_CHAT_CONTENT); }},
        {"btnSwitchTable", [this] { switchTable(); }},
    });

    const auto lockSwitch = [this](bool locked) {
        get("btnSwitchTable").setTouchEnabled(!locked);
        get<Sprite>("btnSwitchBtn").setImage(res(locked ? "icon_switchtable-2.png" : "icon_switchtable.png"));
    };
    // A table that has just opened cannot be switched for its first three seconds.
    lockSwitch(true);
    after(kSwitchLockSeconds, [lockSwitch] { lockSwitch(false); });
}

void TpGameBaseView::switchTable() {
    // Not set until createSeats() has found my seat, so the button does nothing before that.
    if (!tablePlayerMy_)
        return;
    if (tablePlayerMy_->isPlaying())
        ShowConfirmCancelBox(Language::GAME_CHANGE_TABLES, {.confirmFunc = TpUtils::changeTable, .bCloseBox = true});
    else
        TpUtils::changeTable();
}

void TpGameBaseView::leaveTable() {
    g_gameGlobal->setIsInPaiZhuo(false);
    g_gameGlobal->backToLobby();
}

void TpGameBaseView::initRoomInfo(const RequestStartGameMsgAck& ack) {
    // unused1 carries the number of seats; without a positive one the answer sets up nothing.
    if (ack.unused1 <= 0)
        return;
    g_gameGlobal->setMaxPlayerNum(ack.unused1);
    g_gameGlobal->setMyTablePos(ack.tablePos);
    // Comes before updateRoomInfo(), which reads its figures from gamedata.
    gamedata->configureRoom(ack.clubName, ack.unused3);
    updateRoomInfo();
    // Filled before createSeats(), so the players' details are in the record when their seats are
    // built. Players whose position has no seat on this screen are left out.
    for (const SimplePlayer& player : ack.players)
        if (const int seat = KwUtils::seatAtTable(player.tablePos); seat != KwUtils::kNoSeat)
            gamedata->tablePlayerInfo[seat] = player;
    createSeats(ack.unused1);
}

void TpGameBaseView::updateRoomInfo() {
    get<Label>("txt_max_blinds").setText(std::to_string(gamedata->maxBlind));
    get<Label>("txt_chaal_limit").setText(TransformGold(gamedata->mostBetTimes));
    get<Label>("txt_boot_amount").setText(TransformGold(gamedata->dizhu));
    get<Label>("txt_pot_limit").setText(TransformGold(gamedata->mostPotTimes));
    if (const auto badge = DESK_ICON(g_gameGlobal->getCurMainGameRule())) {
        auto& icon = get<Sprite>("img_desk_icon");
        icon.setImage(res(*badge));
        icon.setVisible(true);
    }
}

void TpGameBaseView::createSeats(int count) {
    for (int seat = 1; seat <= std::min<int>(count, MODULE_PATH_PLAYERS.size()); ++seat) {
        const std::string number = std::to_string(seat);
        // An updated layout may place fewer seats than the server offers.
        const Node* head = find("node_pos_head" + number);
        Node* hand = find("node_pos_handcard" + number);
        // Stops at the first gap instead of skipping it, so the seats run from 1 without holes.
        if (!head || !hand)
            break;
        const SeatParams params{
            .posState = seat,
            .posTable{head->position(), *hand},
            .headParentNode = panel_bg_,
            .cardStateNode = btn_seecard_,
            .chatTextBg = get("chatTextBg"),
            .parentNode = *this,
        };
        // Seats count from 1 and the table of makers from 0. A lower seat gets a higher z, so seat
        // 1 lies above the others where they overlap.
        gamedata->tablePlayers[seat] =
            panel_bg_.addChild(MODULE_PATH_PLAYERS[seat - 1](params), g_gameConstant::HEADIMGVIEW_CLOSE_ZORDER - seat);
    }
    // Has to follow the loop that fills the seats. It is null when my seat was not created or is
    // of another type.
    tablePlayerMy_ = dynamic_cast<TpTablePlayerMy*>(TpUtils::seat(MY_VID));
}

void TpGameBaseView::showTalk(const TalkingInGameMsg& msg) {
    TpTablePlayerBase* sender = TpUtils::playerAt(msg.playerPos);
    if (!sender)
        return;
    // What msgNo selects depends on the type of message; unknown types are ignored.
    switch (static_cast<TalkType>(msg.msgType)) {
    case TalkType::Expression: return sender->showExpression(msg.msgNo);
    case TalkType::QuickText: return sender->systemChat(msg.msgNo);
    case TalkType::Prop:
        // A prop is thrown at another player, whose table position comes in unused0. If nobody is
        // there, nothing is shown.
        if (const TpTablePlayerBase* target = TpUtils::seat(KwUtils::seatAtTable(msg.unused0)))
            sender->showInteractiveFace(target->headPos(), msg.msgNo);
        return;
    default: return;
    }
}

} // namespace zq::teenpatti
