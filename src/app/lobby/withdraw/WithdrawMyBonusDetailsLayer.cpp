#include "app/lobby/withdraw/WithdrawMyBonusDetailsLayer.h"

#include "app/global/format/Money.h"
#include "app/language/Language.h"
#include "app/msg/BonusMsgs.h"
#include "app/network/Link.h"
#include "app/widgets/ListRow.h"

namespace zq {
namespace {

constexpr int kPageSize = 6;
constexpr int kLostAtTable = 501;
constexpr int kExpired = 502;

Language::Text getRewardsTypeDes(int rewardType) {
    switch (rewardType) {
    case kLostAtTable: return Language::REWARDSTYPE5;
    case kExpired: return Language::REWARDSTYPE6;
    default: return "";
    }
}

void fillRow(Node& row, const PlayerRewardBonus& use) {
    setCell(row, "date", use.createTime);
    setCell(row, "bonuschange", "-" + TransformGold(use.useNum));
    setCell(row, "type", getRewardsTypeDes(use.rewardType));
}

} // namespace

WithdrawMyBonusDetailsLayer::WithdrawMyBonusDetailsLayer(BonusGrant grant)
    : ZoomPopup(RESOURCE_FILENAME),
      grant_(std::move(grant)),
      list_(get("panel_details"), {.row = "bonusDetailsItem", .pager = "ListPageCtrl"},
            [this](int page) { requestMyDetailsLogInfo(page); }) {}

void WithdrawMyBonusDetailsLayer::onCreate() {
    createResoueceBinding({{"btnClose", [this] { close(); }}});
    showZoom(get("contentBg"));
    listen<MyBonusDetailsLogMsgAck>(*this, [this](const MyBonusDetailsLogMsgAck& ack) {
        list_.show({ack.page, ack.size, ack.totalCount}, ack.logList, fillRow);
    });
    requestMyDetailsLogInfo(1);
}

void WithdrawMyBonusDetailsLayer::requestMyDetailsLogInfo(int page) const {
    sendMsg(MyBonusDetailsLogMsg{.page = page,
                                 .size = kPageSize,
                                 .startTime = grant_.startTime,
                                 .endTime = grant_.endTime,
                                 .rewardId = grant_.rewardId});
}

} // namespace zq
