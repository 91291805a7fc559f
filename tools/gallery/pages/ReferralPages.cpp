/*
 * Builds the pages for TrelvaneLayer and its tabs. tab does the common steps in order: it sets the
 * player, opens the layer, taps a tab button and then runs fill, which delivers the answers for
 * that tab. The bonus, friends and billboard lists all take their rows from sampleRows. An empty
 * page is the same call without fill, so the tab stays as it opened.
 */
#include "gallery/Pages.h"

#include "app/global/GameGlobal.h"
#include "app/lobby/referral/TrelvaneLayer.h"
#include "app/msg/BonusMsgs.h"
#include "app/msg/Records.h"
#include "driver/RecordingConnection.h"

#include <fmt/core.h>

namespace zq {
namespace {

/// Each row has the fields of all three lists.
std::vector<PlayerRewardBonus> sampleRows(int count) {
    // The names are read by row index, so count must not be above six.
    constexpr std::string_view kNames[] = {"Asha", "Vikram", "Lakshmipriya", "Rohan", "Meera", "Imran"};
    std::vector<PlayerRewardBonus> rows;
    for (int i = 0; i < count; ++i) {
        // Amounts shrink from row to row, which keeps the list in step with its ranking. With a
        // count of 5, row 0 has 60000 invited and 152750 deposited, 212750 in all, and row 4 has
        // 12000 and 30550.
        const Amount invited = (count - i) * 12000, deposited = (count - i) * 30550;
        // The day is not padded, which works because six rows go back no further than the 10th.
        rows.push_back({.createTime = fmt::format("2026-01-{}", 15 - i),
                        .bonusToday = invited + deposited,
                        .invitedGold = invited,
                        .deposited = deposited,
                        .rewardNum = 2000 + i % 3 * 1250,
                        .playerName = std::string(kNames[i]),
                        .account = std::to_string(9000012345 + i * 11110111),
                        .chargeCount = i % 3,
                        .chargeMoney = i % 3 * 25000,
                        .sumMoney = invited + deposited,
                        .ranking = i + 1,
                        .headImg = i + 2,
                        .inviteNum = (count - i) * 6});
    }
    return rows;
}

Page tab(std::string name, std::string button, std::function<void(AppDriver&)> fill = {}) {
    return overRoom(std::move(name), [=](AppDriver& app) {
        // The player needs an invite code before the layer opens. The referral-no-code page opens
        // the same layer without this step.
        g_gameGlobal->setMyselfInfo({.playerName = "Priya", .headImg = 8, .inviteCode = 482915});
        app.open<TrelvaneLayer>();
        // An empty name means no tap, so the layer stays on the tab it opens with.
        if (!button.empty())
            app.tap(button);
        // Calling an empty std::function throws, so pages without answers must skip it.
        if (fill)
            fill(app);
    });
}

} // namespace

void addReferralPages(Pages& pages) {
    pages.push_back(overRoom("referral-no-code", [](AppDriver& app) { app.open<TrelvaneLayer>(); }));
    pages.push_back(tab("referral-home", ""));
    pages.push_back(tab("referral-bound", "",
                        [](AppDriver&) { receive(BindFriendCodeMsgAck{.result = 1, .inviteCode = 730264}); }));
    pages.push_back(tab("referral-bonus", "btnMyBonus", [](AppDriver&) {
        // The total repeats the first row of the list that follows.
        receive(MyBonusTotalMsgAck{.myTotal = sampleRows(5).front()});
        receive(MyBonusListMsgAck{.page = 1, .size = 5, .totalCount = 12, .list = sampleRows(5)});
    }));
    pages.push_back(tab("referral-bonus-empty", "btnMyBonus"));
    // With 20 rows at six a page, page 2 of four has a neighbour on both sides.
    pages.push_back(tab("referral-friends", "btnReferral", [](AppDriver&) {
        receive(ReferralListMsgAck{.page = 2, .size = 6, .totalCount = 20, .list = sampleRows(6)});
    }));
    pages.push_back(tab("referral-friends-empty", "btnReferral"));
    pages.push_back(tab("referral-billboard", "btnBillboard", [](AppDriver&) {
        // The player's own sum of 4000 lies below the last listed row, which has 42550, so the
        // player is clearly outside this first page.
        receive(BillboardSelfMsgAck{.myBillboard =
                                        PlayerRewardBonus{.invitedGold = 4000, .sumMoney = 4000, .inviteNum = 2}});
        receive(BillboardListMsgAck{.page = 1, .size = 5, .totalCount = 100, .list = sampleRows(5)});
    }));
    pages.push_back(tab("referral-billboard-empty", "btnBillboard"));
    pages.push_back(tab("referral-rules", "btnRules"));
    pages.push_back(tab("referral-rules-detail", "btnRules", [](AppDriver& app) { app.tap("btnRulesDetail"); }));
}

} // namespace zq
