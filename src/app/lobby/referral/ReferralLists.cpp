/*
 * Asks the server for the three referral lists and writes its answers into rows of the layout.
 * Opening a tab sends requests for its current page, and its paged list is given the same page
 * request to call. The answers come back separately through listeners on the panel, which hand the
 * rows to a fill function. The bonus and billboard tabs also request one record of the player's
 * own, shown outside the list. No tab waits for an answer, so totals and rows may arrive in either
 * order.
 */
#include "app/lobby/referral/ReferralLists.h"

#include "app/global/GameGlobal.h"
#include "app/global/format/DisplayText.h"
#include "app/global/format/Validators.h"
#include "app/global/images/CircleSprite.h"
#include "app/msg/BonusMsgs.h"
#include "app/msg/Records.h"
#include "app/network/Link.h"
#include "app/widgets/ListRow.h"
#include "engine/ui/Sprite.h"

#include <fmt/core.h>

namespace zq {
namespace {

constexpr int kNameWidth = 4;
constexpr int kMedals = 3;

void requestMyBonusTotalData() {
    sendMsg(MyBonusTotalMsg{});
}

void requestMyBonusListData(int page) {
    sendMsg(MyBonusListMsg{.page = page, .size = 5});
}

void requestReferralData(int page) {
    sendMsg(ReferralListMsg{.page = page, .size = 6});
}

void requestBillboardSelfData() {
    sendMsg(BillboardSelfMsg{});
}

void requestBillboardListData(int page) {
    sendMsg(BillboardListMsg{.page = page, .size = 5});
}

// Connects one kind of page answer to a list. `Ack` needs the fields `page`, `size`, `totalCount`
// and `list`. The list is captured by reference, so it must stay in place while the panel's
// listener can run.
template <class Ack>
void listenForPages(Node& panel, PagedList& list, void (*fillRow)(const Node&, const PlayerRewardBonus&)) {
    listen<Ack>(panel, [&list, fillRow](const Ack& ack) {
        list.show({ack.page, ack.size, ack.totalCount}, ack.list, fillRow);
    });
}

// The cut comes last, so the width limit applies to the text that `RejectChinese` returns and not
// to the raw name.
void setNickname(const Node& row, std::string_view playerName) {
    setCell(row, "nickname", cutStringLength(RejectChinese(playerName), kNameWidth));
}

// Ranks 1 to 3 show a medal and the others show text: 2 loads bg_rank_02.png, 7 shows "7" and 0
// shows "100+". Both nodes have their visibility set each time, because the player's own row is
// filled again with every answer and may change from one form to the other.
void setRank(const Node& row, int ranking) {
    const bool medal = ranking >= 1 && ranking <= kMedals;
    auto& rankImage = row.get<Sprite>("rankImage");
    rankImage.setVisible(medal);
    if (medal)
        rankImage.setImage(fmt::format("kw_trelvane/res/bg_rank_{:02}.png", ranking));
    setCell(row, "rankTxt", ranking == 0 ? "100+" : std::to_string(ranking)).setVisible(!medal);
}

void responseMyBonusTotalData(const Node& topInfo, const MyBonusTotalMsgAck& ack) {
    // An answer without totals leaves the cells as they were.
    if (!ack.myTotal)
        return;
    setRupeeCell(topInfo, "value_TB", ack.myTotal->bonusToday);
    setRupeeCell(topInfo, "value_TIB", ack.myTotal->invitedGold);
    setRupeeCell(topInfo, "value_TDB", ack.myTotal->deposited);
}

void fillDay(const Node& row, const PlayerRewardBonus& day) {
    setCell(row, "time", day.createTime);
    setRupeeCell(row, "bonusToday", day.bonusToday);
    setRupeeCell(row, "invited", day.invitedGold);
    setRupeeCell(row, "deposited", day.deposited);
}

void fillFriend(const Node& row, const PlayerRewardBonus& invited) {
    setNickname(row, invited.playerName);
    setCell(row, "phoneNo", cutShowTextStr(invited.account));
    // The two status nodes exclude each other: no deposits shows the first, one or more shows the
    // second.
    row.get("depositStatus_1").setVisible(invited.chargeCount == 0);
    row.get("depositStatus_2").setVisible(invited.chargeCount > 0);
    setRupeeCell(row, "amount", invited.chargeMoney);
    setRupeeCell(row, "myBonus", invited.rewardNum);
}

// Fills the billboard's rows and also the player's own row, so both need the same child names in
// the layout.
void fillReferrer(const Node& row, const PlayerRewardBonus& referrer) {
    setRank(row, referrer.ranking);
    createCircleSprite(fmt::format("kw_common/res/head/{}.png", referrer.headImg), kAvatarMask, row.get("head"));
    setNickname(row, referrer.playerName);
    setRupeeCell(row, "depositBonus", referrer.deposited);
    setRupeeCell(row, "inviteBonus", referrer.invitedGold);
    setRupeeCell(row, "totalBonus", referrer.sumMoney);
    setCell(row, "referrals", std::to_string(referrer.inviteNum));
}

// Fills the gaps in the player's own entry from the local record: avatar 0 and an empty name count
// as missing. The entry is taken by value, so the server's message stays unchanged.
PlayerRewardBonus withMyProfile(PlayerRewardBonus own) {
    const GamePlayerVO& myself = g_gameGlobal->getMyselfInfo();
    if (own.headImg == 0)
        own.headImg = myself.headImg;
    if (own.playerName.empty())
        own.playerName = myself.playerName;
    return own;
}

void responseBillboardSelfData(Node& itemSelf, const BillboardSelfMsgAck& ack) {
    // The row is hidden when the server sends no standing, so figures from an earlier answer do
    // not stay in sight.
    itemSelf.setVisible(ack.myBillboard.has_value());
    if (ack.myBillboard)
        fillReferrer(itemSelf, withMyProfile(*ack.myBillboard));
}

} // namespace

MyBonusTab::MyBonusTab(Node& panel) : list_(panel, {.row = "item_mybonus"}, requestMyBonusListData) {
    listenForPages<MyBonusListMsgAck>(panel, list_, fillDay);
    // `topInfo` is looked up once, here, and the listener keeps a reference to that node.
    listen<MyBonusTotalMsgAck>(panel, [&topInfo = panel.get("topInfo")](const MyBonusTotalMsgAck& ack) {
        responseMyBonusTotalData(topInfo, ack);
    });
}

// The totals and the list are separate messages, so both are requested on each opening.
void MyBonusTab::open() const {
    requestMyBonusTotalData();
    requestMyBonusListData(list_.currentPage());
}

ReferralTab::ReferralTab(Node& panel) : list_(panel, {.row = "item_referral"}, requestReferralData) {
    listenForPages<ReferralListMsgAck>(panel, list_, fillFriend);
}

void ReferralTab::open() const {
    requestReferralData(list_.currentPage());
}

BillboardTab::BillboardTab(Node& panel) : list_(panel, {.row = "item_billboard"}, requestBillboardListData) {
    listenForPages<BillboardListMsgAck>(panel, list_, fillReferrer);
    listen<BillboardSelfMsgAck>(panel, [&itemSelf = panel.get("itemSelf")](const BillboardSelfMsgAck& ack) {
        responseBillboardSelfData(itemSelf, ack);
    });
}

void BillboardTab::open() const {
    requestBillboardSelfData();
    requestBillboardListData(list_.currentPage());
}

} // namespace zq
