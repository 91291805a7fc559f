#pragma once

#include "app/widgets/PagedList.h"

namespace zq {

struct MyBonusLogMsgAck;
struct MyBonustotalMsgAck;
struct PlayerRewardBonus;

/// The centre's Bonus tab: the total and the log of grants. Opening it asks for nothing; a total fetches the log.
class BonusTab {
public:
    /// Popups open as children of the centre.
    BonusTab(Node& centre, Node& panel);

    void responseBonusTotal(const MyBonustotalMsgAck& ack);
    void responseBonusLogListData(const MyBonusLogMsgAck& ack);

private:
    void fillRow(Node& row, const PlayerRewardBonus& grant);

    Node& centre_;
    Node& panel_;
    PagedList list_;
};

} // namespace zq
