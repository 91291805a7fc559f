#include "app/lobby/withdraw/BonusTab.h"

#include "app/global/format/Money.h"
#include "app/language/Language.h"
#include "app/lobby/shop/ShopLayera.h"
#include "app/lobby/withdraw/WithdrawMyBonusDetailsLayer.h"
#include "app/lobby/withdraw/WithdrawNotices.h"
#include "app/msg/BonusMsgs.h"
#include "app/network/Link.h"
#include "app/popMsg/LoadingView.h"
#include "app/widgets/ListRow.h"

namespace zq {
namespace {

constexpr int kPageSize = 5;
constexpr double kWaitSeconds = 8;

struct EarningWay {
    int rewardType, rewardSubType;
    Language::Text text;
};

constexpr EarningWay kEarningWays[] = {{1, 1, Language::REWARDSTYPE1},
                                       {2, 1, Language::REWARDSTYPE2},
                                       {3, 1, Language::REWARDSTYPE3},
                                       {3, 2, Language::REWARDSTYPE4}};

Language::Text getRewardsTypeDes(int rewardType, int rewardSubType) {
    for (const EarningWay& way : kEarningWays)
        if (way.rewardType == rewardType && way.rewardSubType == rewardSubType)
            return way.text;
    return "";
}

void requestMyBonusLogInfo(int page) {
    LoadingView::open(kWaitSeconds);
    sendMsg(MyBonusLogMsg{.page = page, .size = kPageSize});
}

} // namespace

BonusTab::BonusTab(Node& centre, Node& panel)
    : centre_(centre),
      panel_(panel),
      list_(panel, {.list = "Listview2", .row = "item_bonuslog", .pager = "ListPageCtrl", .tip = "noBonusTips"},
            requestMyBonusLogInfo) {
    panel_.get("btnAddcash").onClick([this] { centre_.add<ShopLayera>(); });
    panel_.get("btnBonusHelp").onClick([this] { centre_.add<WithdrawBonusHelp>(); });
}

void BonusTab::responseBonusTotal(const MyBonustotalMsgAck& ack) {
    if (ack.sum > 0)
        panel_.get<Label>("bonusValue").setText(TransformGold(ack.sum));
    requestMyBonusLogInfo(1);
}

void BonusTab::responseBonusLogListData(const MyBonusLogMsgAck& ack) {
    list_.show({ack.page, ack.size, ack.totalCount}, ack.logList, std::bind_front(&BonusTab::fillRow, this));
}

void BonusTab::fillRow(Node& row, const PlayerRewardBonus& grant) {
    setCell(row, "createTime", grant.createTime);
    setCell(row, "invalidTime", grant.invalidTime);
    setSignedCell(row, "changeNum", grant.rewardNum);
    setCell(row, "rewardType", getRewardsTypeDes(grant.rewardType, grant.rewardSubType));
    const BonusGrant key{grant.createTime, grant.invalidTime, grant.rewardId};
    row.get("detailsBtn").onClick([this, key] { centre_.add<WithdrawMyBonusDetailsLayer>(key); });
}

} // namespace zq
