/*
 * Adds rummy table pages of two kinds. offline runs the scripted round for some seconds and then
 * acts on it, while served hands messages straight to a table of five and then lets the seconds
 * pass. The same number therefore means time before the action in one and time after it in the
 * other. Several served pages share one action and differ just in their seconds, which shows later
 * moments of the same event.
 */
#include "gallery/Pages.h"

#include "app/global/GameConstant.h"
#include "app/zelqorix/rummy/RmGameBaseView.h"
#include "app/zelqorix/rummy/script/RmScriptedRound.h"
#include "driver/RummySamples.h"

namespace zq {
namespace {

using namespace g_gameConstant;
using namespace rummy;
using samples::kMyPos;

/// The offline round, so many seconds after it was opened.
Page offline(
    std::string name, double seconds, std::function<void(AppDriver&)> play = [](AppDriver&) {}) {
    return {"rummy-" + name, [=](AppDriver& app) {
                openScriptedTable();
                // Time spent inside play comes on top of this: the result page waits 4 seconds and
                // then 4.5 more, 8.5 in all.
                app.advance(seconds);
                play(app);
            }};
}

/// A table of five, so many seconds after it was sent something.
Page served(std::string name, double seconds, std::function<void(RmGameBaseView&)> serve) {
    return {"rummy-five-" + name, [=](AppDriver& app) {
                auto& table = app.show<RmGameBaseView>();
                // The join answer goes in first, so that the notices sent by serve reach a table
                // that already has its room.
                table.initRoomInfo(samples::joinAnswer());
                serve(table);
                app.advance(seconds);
            }};
}

// The name gets two prefixes, so chat becomes rummy-table-chat. The button is tapped 4 seconds
// into the round.
Page popup(std::string name, std::string button) {
    return offline("table-" + name, 4, [button](AppDriver& app) {
        app.tap(button);
        app.settle();
    });
}

void drawAndSelect(AppDriver& app) {
    app.tap("closedDeck");
    // The drawn card gets a second to arrive before the hand is tapped.
    app.advance(1);
    // The tap lands 50 to the right of the hand's anchor, so which card it selects depends on how
    // the hand is laid out.
    app.tapAt(app.get("handCardsPos").worldPosition() + Vec2{50, 0});
    app.settle();
}

void opponentsTurn(RmGameBaseView& table) {
    // The snapshot starts the game, and the notices after it build on that state: seat 0 drops,
    // and then the turn passes to seat 4.
    table.pokerGameStart(samples::snapshot());
    table.playerOperationNotify(
        {.player_table_pos = 0, .chi_card_value = 20, .newoperations = {RUMMY_GAME_OPERATION_DROP}});
    table.playerOperationNotify(samples::turnOf(4));
}

void declarePhase(RmGameBaseView& table) {
    table.pokerGameStart(samples::snapshot());
    table.playerOperationNotify({.player_table_pos = 3,
                                 .target_card = 0x2B,
                                 .tingList = {0x06},
                                 .newoperations = {RUMMY_GAME_OPERATION_FINISH}});
    // The finish by seat 3 is news for the whole table and goes through playerOperationNotify.
    // What the player may do next goes through playerOperation, and it comes second because
    // declaring follows a finish.
    table.playerOperation(samples::allow({RUMMY_GAME_OPERATION_DECLARE}));
}

void autoPlay(RmGameBaseView& table) {
    table.pokerGameStart(samples::snapshot());
    table.playerOperationNotify(
        {.player_table_pos = kMyPos, .opValue = 1, .newoperations = {GAME_OPERTAION_SET_TUOGUAN}});
}

} // namespace

void addRummyTablePages(Pages& pages) {
    // No game is started here, so the table is still waiting when the countdown notice comes.
    const auto countdown = [](RmGameBaseView& table) {
        table.playerOperationNotify({.cardLeftNum = 9000, .newoperations = {RUMMY_GAME_OPERATION_WAIT_TO_TIME}});
    };
    // The seat passed to result makes the difference: the player's own seat gives the win page,
    // and seat 4 gives the payout and result pages.
    const auto win = [](RmGameBaseView& table) { table.pokerGameOver(samples::result(kMyPos)); };
    const auto lose = [](RmGameBaseView& table) { table.pokerGameOver(samples::result(4)); };
    const auto endGame = [](AppDriver& app) {
        postEvent(RmConstant::EVENT_IMMEDIATELY_FINISH11);
        app.advance(4.5);
    };
    pages.insert(
        pages.end(),
        {
            offline("deal", 2),
            offline("draw", 4.3),
            offline("discard", 4, drawAndSelect),
            offline("won", 4,
                    [](AppDriver& app) {
                        // This is the event that endGame posts too, but the page stops 2.4 seconds
                        // after it, at 6.4 seconds, and so comes before the result page.
                        postEvent(RmConstant::EVENT_IMMEDIATELY_FINISH11);
                        app.advance(2.4);
                    }),
            offline("result", 4, endGame),
            popup("conditions", "btnTips"),
            popup("chat", "btnChat"),
            popup("history", "btnHistoryOpen"),
            popup("settings", "btnSetting"),
            popup("leave", "btnBackLobby"),
            served("waiting", 0.1, countdown),
            served("dealer", 2, [](RmGameBaseView& table) { table.playerOperationNotify(samples::dealerDraw()); }),
            served("turn", 8, opponentsTurn),
            served("turn-late", 24, opponentsTurn),
            served("declare", 3, declarePhase),
            served("auto-play", 0.5, autoPlay),
            served("win", 0.75, win),
            served("payout", 0.8, lose),
            served("payout-risen", 1.45, lose),
            served("result", 2.5, lose),
        });
}

} // namespace zq
