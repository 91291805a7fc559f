#include "app/lobby/referral/TrelvaneLayer.h"

#include "app/global/GameGlobal.h"
#include "app/language/Language.h"
#include "app/lobby/referral/TrelvaneRuleLayer.h"
#include "app/msg/BonusMsgs.h"
#include "app/msg/Records.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "engine/core/Missing.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "support/ScriptedPhone.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> cells(const Node& row, std::initializer_list<std::string_view> names) {
    std::vector<std::string> texts;
    for (const std::string_view name : names)
        texts.push_back(row.get<Label>(name).text());
    return texts;
}

/// The medal's picture, the rank's text, or both run together if both show.
std::string rankOf(const Node& row) {
    const auto& medal = row.get<Sprite>("rankImage");
    const auto& text = row.get<Label>("rankTxt");
    return (medal.visible() ? medal.image() : "") + (text.visible() ? text.text() : "");
}

class Referrals : public testing::Test {
protected:
    void open(const GamePlayerVO& myself = {}) {
        g_gameGlobal->setMyselfInfo(myself);
        app.show<TrelvaneLayer>();
    }

    /// Of the open tab.
    [[nodiscard]] std::vector<Node*> rows() const { return app.get<ListView>("Listview").items(); }

    AppDriver app;
    RecordingConnection link;
};

TEST_F(Referrals, CopiesTheOwnCodeWhenThereIsOne) {
    open();
    EXPECT_EQ(app.text("myCodeValue"), "");
    EXPECT_FALSE(app.shows("btnCopyMyCode"));

    open({.inviteCode = 482915});
    app.tap("btnCopyMyCode");
    EXPECT_EQ(clipboardText(), "482915");
    EXPECT_EQ(app.toast(), Language::COPY_SUCCEED);
    EXPECT_THAT(link.all(), IsEmpty());
}

TEST_F(Referrals, SendsNoCodeThatIsNotANumber) {
    for (const std::string_view code : {"", "12ab"}) {
        open();
        app.get<EditBox>("codeValue").setText(code);
        app.tap("btnSubmitCode");
        EXPECT_EQ(app.toast(), Language::INPUT_NO_CODE);
    }
    EXPECT_THAT(link.all(), IsEmpty());
}

TEST_F(Referrals, BindsAReferrerOnce) {
    open();
    app.type("codeValue", "73x02649");
    app.tap("btnSubmitCode");
    EXPECT_EQ(link.last<BindFriendCodeMsg>().inviteCode, 730264);

    receive(BindFriendCodeMsgAck{.result = 2, .inviteCode = 1, .content = "Unheard of"});
    receive(BindFriendCodeMsgAck{.result = 0, .inviteCode = 1, .content = "No such code"});
    EXPECT_EQ(app.toast(), "No such code");
    EXPECT_EQ(g_gameGlobal->getMyselfInfo().tShangji, 0);
    app.advance(5);

    // The answer may come while the player is typing again.
    app.tap("codeValue");
    receive(BindFriendCodeMsgAck{.result = 1, .inviteCode = 730265});
    EXPECT_EQ(app.toast(), "Bind successfully!");
    EXPECT_EQ(g_gameGlobal->getMyselfInfo().tShangji, 730265);
    const auto& box = app.get<EditBox>("codeValue");
    EXPECT_EQ(box.text(), "730265");
    EXPECT_FALSE(box.editing() || box.touchEnabled());
    EXPECT_FALSE(app.shows("btnSubmitCode"));
}

TEST_F(Referrals, EachListAsksForItsOwnPageAndReturnsToIt) {
    open();
    for (const std::string_view tab : {"btnMyBonus", "btnReferral", "btnBillboard", "btnRules"})
        app.tap(tab);
    EXPECT_THAT(link.commands(), ElementsAre(MyBonusTotalMsg::m_cmd, MyBonusListMsg::m_cmd, ReferralListMsg::m_cmd,
                                             BillboardSelfMsg::m_cmd, BillboardListMsg::m_cmd));
    const auto asked = [](const auto& request) { return std::pair(request.page, request.size); };
    EXPECT_EQ(asked(link.last<MyBonusListMsg>()), std::pair(1, 5));
    EXPECT_EQ(asked(link.last<ReferralListMsg>()), std::pair(1, 6));
    EXPECT_EQ(asked(link.last<BillboardListMsg>()), std::pair(1, 5));

    receive(ReferralListMsgAck{.page = 3, .size = 6, .totalCount = 19, .list = {{}}});
    app.tap("btnReferral");
    EXPECT_EQ(link.last<ReferralListMsg>().page, 3);
    EXPECT_EQ(rows().size(), 1u);
    app.tap("nextPage");
    EXPECT_EQ(link.last<ReferralListMsg>().page, 4);
    app.tap("btnBillboard");
    EXPECT_EQ(link.last<BillboardListMsg>().page, 1);
}

TEST_F(Referrals, ShowsTheBonusTotalsAndDays) {
    open();
    app.tap("btnMyBonus");
    const PlayerRewardBonus day{.createTime = "2026-01-15", .bonusToday = 150, .invitedGold = 2000, .deposited = 305};
    receive(MyBonusTotalMsgAck{.myTotal = day});
    receive(MyBonusTotalMsgAck{});
    EXPECT_THAT(cells(app.get("topInfo"), {"value_TB", "value_TIB", "value_TDB"}), ElementsAre("₹1.5", "₹20", "₹3.05"));

    receive(MyBonusListMsgAck{.page = 1, .size = 5, .totalCount = 6, .list = {day}});
    receive(MyBonusListMsgAck{.page = 2, .size = 0, .totalCount = 6});
    ASSERT_EQ(rows().size(), 1u) << "a page without rows keeps the old ones";
    EXPECT_THAT(cells(*rows()[0], {"time", "bonusToday", "invited", "deposited"}),
                ElementsAre("2026-01-15", "₹1.5", "₹20", "₹3.05"));
    EXPECT_FALSE(app.shows("noRecordTips"));

    receive(MyBonusListMsgAck{.page = 1, .size = 5});
    EXPECT_TRUE(app.shows("noRecordTips"));
    EXPECT_FALSE(app.shows("Listview") || app.shows("ListPageController"));
}

TEST_F(Referrals, MasksFriendsNumbersAndMarksTheirDeposits) {
    open();
    app.tap("btnReferral");
    receive(ReferralListMsgAck{.page = 1,
                               .size = 6,
                               .totalCount = 2,
                               .list = {{.rewardNum = 250,
                                         .playerName = "Lakshmi Priya",
                                         .account = "9876543210",
                                         .chargeCount = 3,
                                         .chargeMoney = 50000},
                                        {.playerName = "Om 王", .account = "987654321"}}});
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_THAT(cells(*rows()[0], {"nickname", "phoneNo", "amount", "myBonus"}),
                ElementsAre("Lakshm..", "9876****210", "₹500", "₹2.5"));
    EXPECT_THAT(cells(*rows()[1], {"nickname", "phoneNo"}), ElementsAre("Om", "987654321"));
    for (const bool deposited : {true, false}) {
        const Node& row = *rows()[deposited ? 0 : 1];
        EXPECT_EQ(row.get("depositStatus_1").visible(), !deposited);
        EXPECT_EQ(row.get("depositStatus_2").visible(), deposited);
    }
}

TEST_F(Referrals, RanksTheBillboardWithMedalsForTheFirstThree) {
    open();
    app.tap("btnBillboard");
    BillboardListMsgAck answer{.page = 1, .size = 5, .totalCount = 5};
    for (const int ranking : {0, 1, 3, 4, -1})
        answer.list.push_back(
            {.invitedGold = 100, .deposited = 200, .sumMoney = 300, .ranking = ranking, .headImg = 99, .inviteNum = 4});
    receive(answer);

    std::vector<std::string> ranks;
    for (const Node* row : rows())
        ranks.push_back(rankOf(*row));
    EXPECT_THAT(ranks,
                ElementsAre("100+", "kw_trelvane/res/bg_rank_01.png", "kw_trelvane/res/bg_rank_03.png", "4", "-1"));
    EXPECT_THAT(cells(*rows().at(0), {"inviteBonus", "depositBonus", "totalBonus", "referrals"}),
                ElementsAre("₹1", "₹2", "₹3", "4"));
    EXPECT_THAT(missingResources(), IsEmpty());
}

TEST_F(Referrals, TheOwnRowFallsBackToTheProfileAndHidesWithoutARank) {
    open({.playerName = "Priya"});
    app.tap("btnBillboard");
    const Node& own = app.get("itemSelf");
    receive(BillboardSelfMsgAck{.myBillboard = PlayerRewardBonus{.playerName = "Pri", .ranking = 2}});
    EXPECT_EQ(own.get<Label>("nickname").text(), "Pri");
    receive(BillboardSelfMsgAck{.myBillboard = PlayerRewardBonus{.ranking = 57}});
    EXPECT_TRUE(own.shown());
    EXPECT_EQ(own.get<Label>("nickname").text(), "Priya");
    EXPECT_EQ(rankOf(own), "57");

    receive(BillboardSelfMsgAck{});
    EXPECT_FALSE(own.shown());
}

TEST_F(Referrals, OpensItsRulesAndStopsListeningOnceClosed) {
    open();
    app.tap("btnRules");
    app.tap("btnRulesDetail");
    app.settle();
    app.tap("closeBtn");
    app.settle();
    EXPECT_EQ(app.find<TrelvaneRuleLayer>(), nullptr);

    app.tap("btnClose");
    app.settle();
    EXPECT_EQ(app.find<TrelvaneLayer>(), nullptr);
    receive(BindFriendCodeMsgAck{.result = 1, .inviteCode = 7});
    EXPECT_EQ(g_gameGlobal->getMyselfInfo().tShangji, 0);
}

TEST(ReferralShare, HandsThePhoneTheServersAddressFilledInLiterally) {
    ScriptedPhone phone(TargetPlatform::Android);
    AppDriver app;
    g_gameGlobal->setInstallShareUrl("https://share.test/%n{}?code=%s&app=%s&via=%s");
    app.show<TrelvaneLayer>();

    app.tap("btnFacebook");
    EXPECT_THAT(phone.takeCalls(), Contains(AllOf(HasSubstr("<callback>"), HasSubstr("/%n{}?code=&app=&via=AF"))));
    g_gameGlobal->getMyselfInfo().inviteCode = 482915;
    app.tap("btnWhatapp");
    EXPECT_THAT(phone.takeCalls(), Contains(testing::EndsWith("/%n{}?code=482915&app=&via=AF")));
}

TEST(ReferralShare, OffersOnlyWhatTheBuildSupports) {
    for (const bool facebook : {true, false}) {
        AppDriver app(facebook ? R"({"G_SUPPORT_WHATS_APP": false})" : R"({"G_SUPPORT_FACEBOOK_SHARE": false})");
        app.show<TrelvaneLayer>();
        EXPECT_EQ(app.shows("btnFacebook"), facebook);
        EXPECT_EQ(app.shows("btnWhatapp"), !facebook);
        EXPECT_FALSE(app.shows("btnForward"));
    }
}

} // namespace
} // namespace zq
