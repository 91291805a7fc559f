/*
 * Runs the frame of a rummy table: room data, seats, buttons, popups and the tips on what a hand
 * still needs. `initRoomInfo` stores the room in the shared `RmGameData`, files the players under
 * their screen seats and creates a controller for each seat. Later messages turn a server position
 * into a seat, look up its controller and are dropped where there is none. `onExit` takes the
 * children away before it ends the game's record, since they work with it.
 */
#include "app/zelqorix/rummy/RmGameBaseView.h"

#include "app/global/AudioMgr.h"
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/format/Money.h"
#include "app/lobby/SettingLayer.h"
#include "app/msg/TableMsgs.h"
#include "app/network/Link.h"
#include "app/rules/RummyRuleLayer.h"
#include "app/zelqorix/common/GameChat.h"
#include "app/zelqorix/common/KwUtils.h"
#include "app/zelqorix/rummy/players/RmTablePlayers.h"
#include "app/zelqorix/rummy/popups/RmHistoryLayer.h"
#include "app/zelqorix/rummy/table/RmTableExits.h"
#include "app/zelqorix/rummy/table/RmTablePicture.h"
#include "engine/core/Json.h"
#include "engine/scene/Director.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Sprite.h"

#include <fmt/format.h>

namespace zq::rummy {

using namespace RmConstant;
using namespace g_gameConstant;
using RmUtils::Deck;

namespace {

constexpr Amount kDefaultBet = 5;
constexpr int kPracticeLevel = 4;
constexpr Amount kPracticeGold = 2'000'000;

std::string_view levelName(std::optional<int> level) {
    switch (level.value_or(0)) {
    case 1: return "Primary Rummy";
    case 2: return "Junior Rummy";
    case 3: return "Senior Rummy";
    case kPracticeLevel: return "Practice Rummy";
    default: return "";
    }
}

void readRoom(const RequestStartGameMsgAck& ack) {
    // The room's settings come as JSON in `clubName`. Text that does not parse counts as an empty
    // object, so each setting falls back to its default and the level stays unset.
    const Json room = parseJson(ack.clubName).value_or(Json::object());
    RmGameData->isPratice = jsonField<bool>(room, "isPratice").value_or(false);
    RmGameData->level = jsonField<int>(room, "level");
    RmGameData->taxPercent = jsonField<double>(room, "pumpWaterPercent").value_or(0);
    // `unused3` carries the bet and `unused1` the number of seats. A bet of 0 is replaced by
    // `kDefaultBet`.
    RmGameData->dizhu = ack.unused3 != 0 ? ack.unused3 : kDefaultBet;
    RmGameData->maxPlayer = ack.unused1;
}

/// Files the record under its screen seat, if the table has that seat.
void registerPlayer(SimplePlayer player) {
    // The level must have been read by now. At a practice table the gold from the server is
    // replaced by the same sum for everybody.
    if (RmGameData->level == kPracticeLevel)
        player.gold = kPracticeGold;
    if (const int seat = KwUtils::seatAtTable(player.tablePos); seat != KwUtils::kNoSeat)
        RmGameData->tablePlayerInfo[seat] = std::move(player);
}

// Gives a copy, or nothing for a seat without a record.
std::optional<SimplePlayer> playerAt(int seat) {
    const auto entry = RmGameData->tablePlayerInfo.find(seat);
    return entry == RmGameData->tablePlayerInfo.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace

RmGameBaseView::RmGameBaseView(int /*gameRule*/) : baseLayer(csb("GameBaseView.csb")) {}

void RmGameBaseView::onCreate() {
    fitToScreen();
    bindButtons();
    netEvent();
    postEvent(EVENT_INIT_ALL_BTNS);
    postEvent(EVENT_REFRESH_DROP_SCORE, {0});
}

void RmGameBaseView::onEnter() {
    // Another scene has covered this table, which ended it.
    if (!getResourceNode())
        return g_gameGlobal->enterLobby();
    if (g_AudioMgrInst)
        g_AudioMgrInst->playBGM(GameBG);
}

void RmGameBaseView::onExit() {
    // No widget or listener may outlast the record.
    removeAllChildren();
    gameData_.cancel();
}

void RmGameBaseView::onScreenResized() {
    baseLayer::onScreenResized();
    fitToScreen();
}

void RmGameBaseView::fitToScreen() {
    get<Sprite>("table").setImage(tablePicture(director().visibleSize().height));
    // `onCreate` comes here before there are any seats, and then only the table's picture is
    // fitted.
    if (!RmGameData || RmGameData->tablePlayers.empty())
        return;
    middle_.placeSeats(g_gameGlobal->getMaxPlayerNum());
    // The seat count comes from the server, so the loop stops at `MAX_PLAYER_NUM` as well.
    for (int seat = 1; seat <= std::min(g_gameGlobal->getMaxPlayerNum(), MAX_PLAYER_NUM); ++seat)
        if (RmTablePlayerBase* controller = RmGameData->seat(seat))
            controller->moveHead(middle_.seatPoints(seat).headp);
}

void RmGameBaseView::bindButtons() {
    createResoueceBinding({
        {"btnSwitchTable", switchTable},
        {"btnBackLobby", askToLeaveTable},
        {"btnRule", [this] { openPopup(create<RummyRuleLayer>()); }},
        {"btnTips", [this] { panelTips_.setVisible(!panelTips_.visible()); }},
        {"btnSetting", [this] { openPopup(create<SettingLayer>(true)); }},
        {"btnChat", [this] { openPopup(create<GameChat>(GAME_CHAT_CONTENT)); }},
        {"btnHistoryOpen", [this] { openPopup(create<RmHistoryLayer>()); }},
        {"closedDeck", [this] { tapDeck(Deck::Closed); }},
        {"openDeck", [this] { tapDeck(Deck::Open); }},
        {"btnStopAuto", [] { RmUtils::stopAuto(false); }},
    });
}

void RmGameBaseView::netEvent() {
    listen<PlayerPokerGameOverAckMsg>(*this, [this](const PlayerPokerGameOverAckMsg& msg) { pokerGameOver(msg); });
    listen<TalkingInGameMsg>(*this, [this](const TalkingInGameMsg& talk) { showTalk(talk); });
    listen(*this, EVENT_REFRESH_SCORE_STATUS, [this] { refreshGameStatus(); });
}

void RmGameBaseView::initRoomInfo(const RequestStartGameMsgAck& ack) {
    // The seat count and the local player's position come first, because `registerPlayer` needs
    // both to find a screen seat. `readRoom` comes before the players too, since the level decides
    // their gold.
    g_gameGlobal->setMaxPlayerNum(ack.unused1);
    g_gameGlobal->setMyTablePos(ack.tablePos);
    readRoom(ack);
    updateRoomInfo();
    for (const SimplePlayer& player : ack.players)
        registerPlayer(player);

    // The points have to be placed before the seats below are created at them.
    middle_.placeSeats(ack.unused1);
    Node& seatLayer = get("playerPos");
    // An empty seat gets a controller too, so that a newcomer can be shown there later. The z
    // order falls with the number: seat 1 lies above seat 2.
    for (int seat = 1; seat <= std::min(ack.unused1, MAX_PLAYER_NUM); ++seat)
        RmGameData->tablePlayers[seat] =
            seatLayer.addChild(createSeat({seat, middle_.seatPoints(seat).headp, playerAt(seat), seatLayer}),
                               HEADIMGVIEW_CLOSE_ZORDER - seat);
}

void RmGameBaseView::updateRoomInfo() {
    get<Label>("playerNum").setText("2 Decks");
    get<Label>("tableName").setText(levelName(RmGameData->level));
    get<Label>("betValue").setText(TransformGold(RmGameData->dizhu));
}

void RmGameBaseView::gameOperation(const PlayerGameOpertaionAckMsg& msg) {
    const int seat = KwUtils::seatAtTable(msg.tablePos);
    RmTablePlayerBase* controller = RmGameData->seat(seat);
    if (!controller)
        return;
    if (msg.opertaionID == GAME_OPERTAION_TABLE_ADD_NEW_PLAYER) {
        registerPlayer(msg.newcomer());
        // The record is read back instead of passed on, so the controller gets the gold that
        // `registerPlayer` may have replaced.
        controller->updatePlayerInfo(playerAt(seat));
    } else if (msg.opertaionID == GAME_OPERTAION_PLAYER_LEFT_TABLE) {
        // The record goes in any case, but the seat is cleared only when `unused0` is 0. Otherwise
        // the controller goes on showing the player who left.
        RmGameData->tablePlayerInfo.erase(seat);
        const bool seatGivenUp = msg.unused0 == 0;
        if (seatGivenUp && RmUtils::checkPlayerExist(controller)) {
            controller->updatePlayerInfo();
            controller->cleanUI();
        }
    }
}

void RmGameBaseView::updateMySelfInfo() {
    RmTablePlayerBase* me = RmGameData->seat(MY_VID);
    if (!RmUtils::checkPlayerExist(me))
        return;
    // The new gold goes into the controller's record first, so that the refresh below works with
    // it.
    me->updateOneParamInPlayerInfo(&SimplePlayer::gold, g_gameGlobal->getMyselfInfo().gold);
    me->updatePlayerInfo(me->playerInfo());
}

void RmGameBaseView::tapDeck(Deck deck) {
    // Asked on the tap and again after the deal, because the state or the open pile can change in
    // between.
    const auto mayDraw = [deck] {
        // Only the open deck needs a card to be there: its last card must be enabled and its
        // history must not be empty.
        const bool hasCard = deck == Deck::Closed || (RmGameData->LastCardEnabled && !RmGameData->HistoryCards.empty());
        return RmGameData->CurState == STATE_MO && hasCard;
    };
    if (!mayDraw())
        return;
    // In the middle of the deal the card is drawn once the hand is laid out.
    middle_.afterDeal([this, mayDraw, deck] {
        if (mayDraw() && middle_.isHandLaidOut())
            draw_(deck);
    });
}

void RmGameBaseView::showTalk(const TalkingInGameMsg& talk) {
    const int seat = KwUtils::seatAtTable(talk.playerPos);
    RmTablePlayerBase* sender = RmGameData->seat(seat);
    if (!sender)
        return;
    // Voice and unknown types end in the default and show nothing.
    switch (static_cast<TalkType>(talk.msgType)) {
    case TalkType::Expression: return sender->showExpression(talk.msgNo);
    case TalkType::QuickText: return sender->systemChat(talk.msgNo);
    case TalkType::Prop:
        // The target comes as a server position like the sender's. If it has no controller, the
        // prop is not shown.
        if (const RmTablePlayerBase* target = RmGameData->seat(KwUtils::seatAtTable(talk.unused0)))
            sender->showInteractiveFace(target->headPos(), talk.msgNo, seat);
        return;
    default: return;
    }
}

void RmGameBaseView::refreshGameStatus() {
    // Ticks a condition's box and colours its word to match.
    const auto showCondition = [this](std::string_view name, bool met) {
        auto& box = panelTips_.get<CheckBox>(name);
        box.setChecked(met);
        box.get<Label>("word").setTextColor(met ? ConditionColor.met : ConditionColor.unmet);
    };
    showCondition("PureSequence", RmGameData->PureSequenceCount > 0);
    showCondition("Sequence", RmGameData->counts().legitimate());
    // The condition is met at a remainder of exactly 0, whatever number the label below shows.
    showCondition("Score", RmGameData->RemainScore == 0);
    panelTips_.get<Label>("Score/word").setText(fmt::format("Score = {}", RmGameData->shownScore()));
}

void RmGameBaseView::setExitsEnabled(bool enabled) {
    for (const auto name : {"topBar/btnBackLobby", "topBar/btnSwitchTable"})
        get<Button>(name).setEnabled(enabled);
}

void RmGameBaseView::openPopup(std::unique_ptr<Node> popup, int z) {
    // `popups_` holds the popups weakly, since they can close themselves, as the chat does after
    // sending.
    popups_.emplace_back(addChild(std::move(popup), z));
}

void RmGameBaseView::hideAllTips() {
    // The list is emptied before the first popup goes, so the loop runs over its own copy, and a
    // popup opened during the removal is kept for the next call.
    for (const Weak<Node>& popup : std::exchange(popups_, {}))
        if (popup)
            popup->removeFromParent();
    panelTips_.setVisible(false);
    showNotice();
}

void RmGameBaseView::showNotice(std::string_view text) {
    TipsContent.get<Label>("value").setText(text);
    // An empty text hides the notice instead of leaving a blank one.
    TipsContent.setVisible(!text.empty());
}

} // namespace zq::rummy
