/*
 * Hands parameter records to GameGlobal as the server would and checks what its getters make of
 * them. A new table replaces the records looked up by id, but some values taken from earlier
 * tables live on in the session, so the order of calls within a test matters. The remaining tests
 * cover the settings passed to AppDriver, which serve as defaults for the support contact and as
 * the list of update addresses.
 */
#include "app/global/Config.h"
#include "app/global/GameGlobal.h"
#include "app/language/Language.h"
#include "app/msg/Cmd.h"
#include "app/msg/Records.h"
#include "driver/AppDriver.h"
#include "engine/core/Clock.h"
#include "engine/io/KeyValueStore.h"
#include "support/ScriptedPhone.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace ids = g_msgDefinitions;

struct Parameters : testing::Test {
    // Replaces the whole table with this single record, so records from an earlier call can no
    // longer be looked up.
    void configure(int id, std::string text) { session.setSystemConfigParaTable({{.paraID = id, .valueStr = text}}); }

    AppDriver app{R"({"G_SUPPORT_PHONE": "100", "G_SUPPORT_EMAIL": "help@example.com",
        "G_HOT_UPDATE_URL_LIST": [{"url": "http://a/"}, {"url": "http://b/"}, {"url": "http://c/"},
            {"url": "https://d/"}]})"};
    // Must stay below app: members are initialised in order, and this reads g_gameGlobal once the
    // app has been built.
    GameGlobal& session = *g_gameGlobal;
};

TEST_F(Parameters, ANewListKeepsSingleValuesAndRebuildsTheRest) {
    // Activity texts need exactly two filled parts, a name and an image, so "half," and "a,b,c"
    // are dropped and two entries remain. pro_4 is the group that getServerActivityNameTable(2)
    // selects by. Of the two records with id 40001 the first one counts.
    session.setSystemConfigParaTable({{.paraID = 4001, .valueStr = "news"},
                                      {.paraID = 80052, .pro_1 = 10, .pro_2 = 500},
                                      {.paraID = 80003, .pro_1 = 9},
                                      {.paraID = 62001, .pro_4 = 1, .valueStr = "Diwali,a.png"},
                                      {.paraID = 62120, .pro_4 = 2, .valueStr = "Holi,b.png"},
                                      {.paraID = 62002, .valueStr = "half,"},
                                      {.paraID = 62003, .valueStr = "a,b,c"},
                                      {.paraID = 40001, .valueStr = "first"},
                                      {.paraID = 40001, .valueStr = "second"}});
    EXPECT_EQ(session.getFirstRechangeConfig()->valueStr, "first");
    EXPECT_EQ(session.getServerActivityNameTable().size(), 2u);
    EXPECT_THAT(session.getServerActivityNameTable(2), ElementsAre(testing::Field(&ActivityImage::image, "b.png")));

    // An empty table clears the activities and the lookup by id, but the message, the recharge
    // range and the reward record keep their last values.
    session.setSystemConfigParaTable({});
    EXPECT_EQ(session.getPaoMaDengMsg(), "news");
    EXPECT_EQ(session.getRechargeSize().value().max, 500);
    EXPECT_EQ(session.getVerifiRewardInfo()->pro_1, 9);
    EXPECT_TRUE(session.getServerActivityNameTable().empty());
    EXPECT_EQ(session.getSystemParaInfo(4001), nullptr);
}

TEST_F(Parameters, TheFourShortestTablesArePacked) {
    // Derives all columns from the number of hands: 8 hands cost 2 and have a limit of 800. pro_2
    // is the value that getVipCostInfo is asked for.
    const auto cost = [](int id, int hands) {
        return SystemConfigPara{.paraID = id, .valueInt = hands, .pro_1 = hands / 4, .pro_2 = 9, .pro_5 = hands * 100};
    };
    session.setSystemConfigParaTable(
        {cost(7001, 8), cost(7002, 64), cost(70100, 4), cost(7004, 32), cost(7005, 16), cost(10004, 1), cost(7006, 0)});
    // Sorted by hands, the tables of 4, 8, 16 and 32 are packed one per byte with the shortest
    // lowest, giving 0x20100804; their costs 1, 2, 4 and 8 give 0x08040201. The 64 hands come
    // fifth and drop out. Records 10004 and 7006 are left out although they are shorter.
    const VipCostInfo info = session.getVipCostInfo(9);
    EXPECT_EQ(info.jushuSet, 0x20100804u);
    EXPECT_EQ(info.diamondCost, 0x08040201u);
    EXPECT_THAT(info.limitScore, ElementsAre(400, 800, 1600, 3200));
    EXPECT_EQ(session.getVipCostInfo(8).jushuSet, 0u);
}

TEST_F(Parameters, AGameIsOpenUnlessAListOfNumbersLeavesItOut) {
    EXPECT_TRUE(session.getGameHasOpenWithGameTypeID(4));
    EXPECT_FALSE(session.getGameHasOpenWithGameTypeID({}));
    // The list behaves as if reading stopped at the first entry that is not a number. "x,3" then
    // holds no numbers and closes nothing, whereas "3,x,4" holds just 3 and so closes game 4.
    for (const auto& [list, open] :
         {std::pair{"3,4,5", true}, {"3,5", false}, {"", true}, {"x,3", true}, {"3,x,4", false}}) {
        configure(80051, list);
        EXPECT_EQ(session.getGameHasOpenWithGameTypeID(4), open) << list;
    }
}

TEST_F(Parameters, TheDiscountWindowExcludesItsEnds) {
    const auto at = [](int offset) { return formatLocalTime("%F %T", wallClock().seconds() + offset); };
    // Offsets are seconds from now. With 0 as the start or the end, the current second falls
    // exactly on the border and counts as outside; this needs the session to read the same second
    // as the test.
    for (const auto& [from, to, inside] : {std::tuple{-1, 1, true}, {0, 9, false}, {-9, 0, false}}) {
        configure(80007, R"({"discountStartTime": ")" + at(from) + R"(", "discountEndTime": ")" + at(to) + R"("})");
        EXPECT_EQ(session.inWithdrawActivity(), inside) << from << ' ' << to;
    }
}

TEST_F(Parameters, ABadWithdrawalRuleIsLoggedAndCostsNoOther) {
    // A number written as text is accepted, but a list for maxMoney and a number for
    // discountEndTime are not. Each bad field is named in the log and left unset without harming
    // minMoney.
    configure(80007, R"({"minMoney": "200", "maxMoney": [], "discountEndTime": 5})");
    EXPECT_EQ(session.getWithdrawConfig().value().minMoney, 200);
    EXPECT_FALSE(session.getWithdrawConfig().value().maxMoney);
    EXPECT_THAT(app.log, AllOf(HasSubstr("maxMoney"), HasSubstr("discountEndTime"), Not(HasSubstr("minMoney"))));

    // Text that cannot be parsed leaves no rule at all, not even the one read before, and the log
    // names the parameter instead of a field.
    configure(80007, "{");
    EXPECT_FALSE(session.getWithdrawConfig() || session.inWithdrawActivity());
    EXPECT_THAT(app.log, HasSubstr("80007"));
}

TEST_F(Parameters, TheServersSupportContactIsRemembered) {
    const auto contact = [&] { return session.getServiceContact().whatsApp + ' ' + session.getServiceContact().email; };
    EXPECT_EQ(contact(), "100 help@example.com");
    // Each case builds on the one before. Text without a bar replaces the number alone, even with
    // nothing, and keeps the address; "300|a@b" replaces both. The last pair then survives an
    // empty table.
    for (const auto& [text, expected] :
         {std::pair{"200", "200 help@example.com"}, {"", " help@example.com"}, {"300|a@b", "300 a@b"}}) {
        configure(4040, text);
        EXPECT_EQ(contact(), expected);
    }
    session.setSystemConfigParaTable({});
    EXPECT_EQ(contact(), "300 a@b");
}

TEST_F(Parameters, TheShareLinkIsFilledLiterally) {
    ScriptedPhone phone(TargetPlatform::Android);
    // The package name contains a placeholder itself, which shows that inserted text is not
    // searched again.
    phone.answers["getAPKPackage"] = std::string("pkg%s");
    EXPECT_EQ(session.getInstallShareUrl(7), "");
    // The first three %s take the user id, the package and the channel mark; the fourth stays as
    // it is. %n, {} and %20 would upset a printf or format call, so they must come through
    // untouched.
    configure(ids::INSTALL_SHARE_URL, "x?%n{}%20&c=%s&p=%s&k=%s&more=%s");
    EXPECT_EQ(session.getInstallShareUrl(7), "x?%n{}%20&c=7&p=pkg%s&k=AF&more=%s");
    // A pro_1 of 1 changes the last value from AF to AD, and a missing id is filled in as empty
    // text.
    session.updateSystemPara({.paraID = ids::INSTALL_SHARE_URL, .pro_1 = 1, .valueStr = "%s/%s/%s"});
    EXPECT_EQ(session.getInstallShareUrl({}), "/pkg%s/AD");

    EXPECT_EQ(session.getShareParam(ids::WEIXIN_SHARE_CONTENT), Language::wx_one_friend);
    configure(ids::WEIXIN_SHARE_CONTENT, "join me");
    EXPECT_EQ(session.getShareParam(ids::WEIXIN_SHARE_CONTENT), "join me");
}

TEST_F(Parameters, AnUpdateSourceThatDoesNotExistGivesTheDefault) {
    GameGlobal::prepareHotUpdateURL(2);
    EXPECT_EQ(store().getInt("Hot_Update_Select_Index"), 2);
    for (const auto& [stored, url] :
         {std::pair{1, "http://a/"}, {0, "https://d/"}, {3, "http://c/"}, {5, "https://d/"}}) {
        store().setInt("Hot_Update_Select_Index", stored);
        GameGlobal::prepareHotUpdateURL();
        EXPECT_EQ(g_config->G_HOT_UPDATE_URL, url);
    }
}

} // namespace
} // namespace zq
