/*
 * Adds gallery pages for the daily sign-in, first recharge, tip and help popups. Each entry pairs
 * a name with a builder, and nothing opens until that builder runs. The popups go through
 * overRoom, which puts a room behind them and settles afterwards, while the two help pages show
 * their layer directly.
 */
#include "gallery/Pages.h"

#include "app/global/RuleRegistries.h"
#include "app/lobby/activity/DailySignActivity.h"
#include "app/lobby/activity/FirstRechangeActivity.h"
#include "app/lobby/help/CheckBoxTip.h"
#include "app/lobby/help/HelpLayer.h"
#include "app/msg/ActivityMsgs.h"
#include "driver/RecordingConnection.h"

namespace zq {
namespace {

Page dailySign(std::string name, std::optional<GetDailySignDayMsgAck> answer) {
    return overRoom(std::move(name), [answer](AppDriver& app) {
        app.open<DailySignActivity>(R"({"list": [100, 150, 200, 300, 500, 800, 2000]})");
        // The answer comes after open, so the popup is there to take it. With nullopt none comes,
        // which leaves the waiting page.
        if (answer)
            receive(*answer);
    });
}

} // namespace

void addActivityPages(Pages& pages) {
    pages.push_back(dailySign("daily-sign", GetDailySignDayMsgAck{.count = 3, .todayLingQu = 0}));
    pages.push_back(dailySign("daily-sign-collected", GetDailySignDayMsgAck{.count = 5, .todayLingQu = 1}));
    pages.push_back(dailySign("daily-sign-waiting", std::nullopt));
    pages.push_back(overRoom("first-recharge", [](AppDriver& app) { app.open<FirstRechangeActivity>(); }));
    pages.push_back(overRoom("tip-no-remind", [](AppDriver& app) {
        app.open<CheckBoxTip>("Drag a card between two groups to start a new group with it.");
    }));
    pages.push_back({"help-empty", [](AppDriver& app) { app.show<HelpLayer>(); }});
    // The name table has to be filled before HelpLayer is shown, because the layer gets no
    // argument.
    pages.push_back({"help", [](AppDriver& app) {
                         *g_HelpNameTable = {{"kw_rules/help/rummy_%d%s.png", 4, "Rummy"},
                                             {"kw_rules/help/teenpatti_%d%s.png", 3, "Teen Patti"}};
                         app.show<HelpLayer>();
                     }});
}

} // namespace zq
