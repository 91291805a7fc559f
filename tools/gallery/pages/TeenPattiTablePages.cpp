/*
 * Shows the Teen Patti table by feeding it messages from a sample Croupier, as if a server had
 * sent them. Each builder seats the players through sitDown first, then delivers a round's
 * messages with their pauses, or a shorter script of its own. Most pages stop at a named moment,
 * while one repeats the round endlessly.
 */
#include "gallery/Pages.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "driver/RecordingConnection.h"
#include "driver/TeenPattiSamples.h"

namespace zq {
namespace {

using namespace g_gameConstant;
using namespace teenpatti::samples;

void sitDown(AppDriver& app, const Croupier& table) {
    showRoom(app);
    const RequestStartGameMsgAck ack = table.joinAnswer();
    g_gameGlobal->getMyselfInfo().playerName = ack.players.front().playerName;
    g_gameGlobal->getMyselfInfo().headImg = ack.players.front().headImg;
    receive(ack);
    app.settle();
}

/// The recorded round, stopped at one of its moments.
Page momentPage(std::string name, int rule, std::string_view last) {
    // The pause after the named moment is played before the return, so its effects have time to
    // show. If no moment has that name, the round runs to its end. The lambda keeps only a view of
    // last, so the text must outlive the page.
    return {std::move(name), [rule, last](AppDriver& app) {
                sitDown(app, Croupier(rule));
                for (const Moment& moment : recordedRound(rule)) {
                    receive(moment.message);
                    app.advance(moment.pause);
                    if (moment.name == last)
                        return;
                }
            }};
}

/// The recorded round over and over, in real time.
void playRound(AppDriver& app) {
    sitDown(app, Croupier(GAME_PLAY_RULE_ZQX_TF));
    std::vector<Action> steps;
    // moment is copied into the action, since the recorded list is gone by the time the scene runs
    // it.
    for (const Moment& moment : recordedRound(GAME_PLAY_RULE_ZQX_TF))
        steps.push_back({act::call([moment] { receive(moment.message); }), act::delay(moment.pause)});
    steps.push_back(act::delay(3));
    app.scene().run(act::forever(act::sequence(steps)));
    app.settle();
}

void showWaiting(AppDriver& app) {
    sitDown(app, Croupier(GAME_PLAY_RULE_ZQX_TF, {1}));
    app.tap("menuBtn");
}

/// A reconnect, after which a player leaves and the local player loses.
void showLoss(AppDriver& app) {
    // One croupier gives both the join answer and the messages that follow, so the two describe
    // the same four players.
    Croupier table(GAME_PLAY_RULE_ZQX_TF, {1, 2, 3, 4});
    sitDown(app, table);
    for (const Message& message : lossAfterAReconnect(table))
        receive(message);
    app.advance(0.9);
}

} // namespace

void addTeenPattiTablePages(Pages& pages) {
    pages.push_back({"teenpatti-round", playRound});
    pages.push_back({"teenpatti-waiting", showWaiting});
    // Moments without a name get no page of their own, but are still played on the way to later
    // ones.
    for (const Moment& moment : recordedRound(GAME_PLAY_RULE_ZQX_TF))
        if (!moment.name.empty())
            pages.push_back(momentPage("teenpatti-" + std::string(moment.name), GAME_PLAY_RULE_ZQX_TF, moment.name));
    pages.push_back({"teenpatti-loss", showLoss});
    pages.push_back(momentPage("teenpatti-joker", GAME_PLAY_RULE_ZQX_JOKER, "blind"));
    pages.push_back(momentPage("teenpatti-ak47", GAME_PLAY_RULE_ZQX_AK47, "chaal"));
}

} // namespace zq
