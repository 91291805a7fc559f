/*
 * Builds the gallery pages for the parts of a table: seat heads and hands, chat, the player popup,
 * the side-show screens and the rules. addSeatPages pairs each name with a builder that runs
 * later, when the page is put up. The builders share g_gameGlobal and the installed services, so
 * they write that state first and create the widget or popup after it. Several end with a fixed
 * advance, which leaves the page at a chosen moment of its animations.
 */
#include "gallery/Pages.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/msg/ShopMsgs.h"
#include "app/rules/TeenPattiRuleLayer.h"
#include "app/zelqorix/common/GameChat.h"
#include "app/zelqorix/common/PropCooldown.h"
#include "app/zelqorix/rummy/model/RmGameData.h"
#include "app/zelqorix/rummy/players/RmHeadView.h"
#include "app/zelqorix/rummy/table/RmTablePicture.h"
#include "app/zelqorix/teenpatti/model/TpGameData.h"
#include "app/zelqorix/teenpatti/widgets/TpGamePkLayer.h"
#include "app/zelqorix/teenpatti/widgets/TpGamePkResultLayer.h"
#include "app/zelqorix/teenpatti/widgets/TpHandCardNode.h"
#include "app/zelqorix/teenpatti/widgets/TpHeadImgView.h"
#include "driver/RecordingConnection.h"
#include "driver/TeenPattiSamples.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

namespace zq {
namespace {

using namespace teenpatti;

// Takes a place counted from 0, while the widgets count seats from 1, so callers pass seat - 1.
// Place 2 gives Meenakshi, picture 7 and 980,200 gold, which is 245,050 doubled twice. at() throws
// outside 0 to 4, so a sixth place needs a sixth name.
SimplePlayer player(int tablePos) {
    constexpr std::array kNames{"Asha", "Vikram", "Meenakshi", "Rohan", "Zoya"};
    return {.playerName = kNames.at(tablePos),
            .headImg = 3 * tablePos + 1,
            .gold = 245'050 << tablePos,
            .tablePos = tablePos};
}

/// Seats are shown on the felt that they sit round.
void table(AppDriver& app, std::string_view image) {
    app.scene().add<Sprite>(image).setRelativePosition({.ratio = {0.5f, 0.5f}});
}

// Every head is a sample of one state rather than a member of one table, so seat numbers repeat:
// seat 2 has three heads, told apart by position.
void rummyHeads(AppDriver& app) {
    table(app, rummy::tablePicture(director().visibleSize().height));
    // The scene takes hold of the game data because the heads stay on after this function returns,
    // when a local would be gone.
    app.scene().hold(rummy::openGameData());
    const auto head = [&](int seat, Vec2 position) -> rummy::RmHeadView& {
        auto& view = app.scene().add<rummy::RmHeadView>(seat);
        view.setPosition(position);
        view.updateHeadImgPlayerInfo(player(seat - 1));
        return view;
    };
    auto& mine = head(1, {78, 58});
    mine.dealerVisible(true);
    mine.refreshRemainScore();
    mine.refreshClock(true, 30);
    mine.systemChat(4);
    auto& dealer = head(2, {640, 644});
    dealer.dealerVisible(true);
    dealer.systemChat(3);
    head(2, {140, 400}).refreshClock(true, 2);
    head(3, {340, 400}).dropVisible(true, 40);
    head(4, {540, 400}).showExpression(2);
    head(5, {740, 400}).AnimationPlay(rummy::RmConstant::STATE_SHOW_WIN);
    head(3, {940, 400}).AnimationScore(-1250);
    head(2, {1140, 400}).updateHeadImgPlayerInfo();
    app.advance(0.6);
}

// Sets the table size and game type before the head is made, and again for each seat, so that a
// single head can be shown without other preparation. Seat 3 gets player(2) and the figure 1,500.
TpHeadImgView& teenPattiHead(AppDriver& app, int seat, Vec2 position) {
    g_gameGlobal->setMaxPlayerNum(TpConstant::MAX_PLAYER_NUM);
    g_gameGlobal->setGameType(1);
    auto& head = app.scene().add<TpHeadImgView>(seat);
    head.initHeadImgPos(position);
    head.updateHeadImgPlayerInfo(player(seat - 1), 500 * seat);
    return head;
}

void teenPattiWidgets(AppDriver& app) {
    table(app, "kw_game/tp/res/img_table.png");
    teenPattiHead(app, 1, {160, 560}).dealerVisible(true);
    teenPattiHead(app, 2, {400, 560}).playAnimation(ShowState::STATE_SHOW_WAIT_ATTACK);
    teenPattiHead(app, 3, {640, 560}).headmaskVisible(true);
    teenPattiHead(app, 4, {880, 560}).playAnimation(ShowState::STATE_SHOW_WIN);
    // The helper has already seated player(4) here; the second update passes no player, so this
    // seat is filled and then emptied.
    teenPattiHead(app, 5, {1120, 560}).updateHeadImgPlayerInfo(std::nullopt, 0, true);

    // Each hand has the x of its head and lies 300 below it, at 260 against 560. The local seat is
    // scaled to 0.8 and the others to 0.55. The cards are filled in before the caller adds a type
    // or an operation.
    const auto hand = [&](int seat, float x, const Bytes& cards, bool grey) -> TpHandCardNode& {
        auto& node = app.scene().add<TpHandCardNode>(seat);
        node.initCardPos(Vec2{x, 260}, seat == TpConstant::MY_VID ? 0.8f : 0.55f);
        node.fillCards(cards, grey);
        return node;
    };
    hand(1, 160, {0x2a, 0x2b, 0x2c}, false).showCardType(5);
    hand(2, 400, {}, false).showOperation(CardStateTag::kSeen, Color::rgb(0xffe63e));
    hand(3, 640, {}, true).showOperation(CardStateTag::kPacked, Color::rgb(0xe1e1e1));
    hand(4, 880, {0x41, 0x3d, 0x0d}, false).showCardType(6);
    hand(5, 1120, {0x11, 0x09, 0x35}, true).showCardType(1);
    app.advance(0.6);
}

/// At a table, over a player's seat.
void playerPopup(AppDriver& app) {
    g_gameGlobal->setPropList({{10001}, {10002}, {10003}, {10004}});
    // The local player takes the name and picture of the first player in the answer, and has them
    // before receive() passes the answer on. front() needs at least one player there.
    const RequestStartGameMsgAck ack = samples::Croupier(g_gameConstant::GAME_PLAY_RULE_ZQX_TF).joinAnswer();
    g_gameGlobal->getMyselfInfo().playerName = ack.players.front().playerName;
    g_gameGlobal->getMyselfInfo().headImg = ack.players.front().headImg;
    receive(ack);
    app.settle();
    // The seats' avatars share one name: take the upper one furthest left.
    const Node* chosen = nullptr;
    // A std::function, so that the lambda can call itself for the children. Only a strictly
    // smaller x replaces the choice, so of two avatars at the same x the one met first is kept.
    const std::function<void(const Node&)> look = [&](const Node& node) {
        const Vec2 at = node.worldPosition();
        if (node.name() == "head_bg" && node.shown() && at.y > app.scene().size().height / 2 &&
            (!chosen || at.x < chosen->worldPosition().x))
            chosen = &node;
        for (const Node* child : node.children())
            look(*child);
    };
    look(app.scene());
    // With no matching avatar nothing is tapped, and the page shows the table without a popup.
    if (chosen)
        app.tap(*chosen);
    app.settle();
}

void showResult(AppDriver& app) {
    services().install(gamedata).laiziList = {1, 13, 4, 7};
    app.open<TpGamePkResultLayer>(TpGamePkResultLayer::Contestant{player(1), {0x14, 0x28, 0x29, 5, 0x2a, 0x28, 0x29}},
                                  TpGamePkResultLayer::Contestant{player(2), {0x3c, 0x2c, 0x15, 2, 0x3c, 0x2c, 0x15}},
                                  true);
    app.advance(0.7);
}

// scrolled is a share of the list's largest offset: 0.53 of a largest offset of 1,000 is 530. It
// is captured by value because the builder runs after this function has returned.
Page rules(std::string name, float scrolled) {
    return overRoom(std::move(name), [scrolled](AppDriver& app) {
        auto& list = app.open<TeenPattiRuleLayer>().get<ListView>("listview");
        list.jumpToEnd();
        list.setOffset(scrolled * list.maxOffset());
    });
}

} // namespace

// The monkey's --pages option matches the start of a name, so "rules-teenpatti" also selects the
// two longer rules pages, and "player-popup" the cooldown one.
void addSeatPages(Pages& pages) {
    pages.push_back(overRoom("seats-rummy", rummyHeads));
    pages.push_back(overRoom("seats-teenpatti", teenPattiWidgets));
    pages.push_back(overRoom("chat-texts", [](AppDriver& app) { app.open<GameChat>(TpConstant::GAME_CHAT_CONTENT); }));
    pages.push_back(overRoom("chat-emojis", [](AppDriver& app) {
        app.open<GameChat>(TpConstant::GAME_CHAT_CONTENT);
        app.tap("expression");
    }));
    pages.push_back(overRoom("player-popup", playerPopup));
    pages.push_back(overRoom("player-popup-cooldown", [](AppDriver& app) {
        // The popup is opened first, so the cooldown starts while it is on screen and has run for
        // 3.5 when the page is left.
        playerPopup(app);
        startPropCooldown();
        app.advance(3.5);
    }));
    pages.push_back(overRoom("sideshow-request", [](AppDriver& app) {
        // The same name and picture as player(0), so the local player differs from the opponent,
        // player(1).
        g_gameGlobal->setMyselfInfo({.playerName = "Asha", .headImg = 1});
        app.open<TpGamePkLayer>(player(1), nullptr, nullptr);
    }));
    pages.push_back(overRoom("sideshow-result", showResult));
    pages.push_back(rules("rules-teenpatti", 0));
    pages.push_back(rules("rules-teenpatti-moves", 0.53f));
    pages.push_back(rules("rules-teenpatti-variants", 1));
}

} // namespace zq
