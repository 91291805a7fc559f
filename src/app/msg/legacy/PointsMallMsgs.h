/*
 * Defines the messages and records of a shop where points earned by tasks are exchanged for goods.
 * A client can fetch the categories, list the goods of one by its `typeId`, ask for the detail of
 * an item by `goodsId` and then order it. Claims, orders and changed delivery details are all
 * answered by `IntegralResultMsgAck`, where success is 1, 7 or 9, so a test for non-zero would
 * take refusals such as 3 for success. `PointsMallClasses` lists the structs that get registry
 * rows.
 */
#pragma once

#include "app/msg/BaseMsg.h"

namespace zq {

struct IntegralTask {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.IntegralTask";

    int taskId = 0;
    std::string description;
    int point = 0;
    int taskNum = 0;
    int taskTotalNum = 0;
    int type = 0;             ///< 1 daily, 2 weekly.
    // The default 0 is none of the listed states, so it marks a record that was never filled in.
    int state = 0;            ///< 1 claimable, 2 not yet, 3 claimed.
    int finishTaskMethod = 0; ///< 1 VIP rooms, 2 gold-coin tables, 3 lobby score.
    int sortWeight = 0;

    // The order here is the wire order and differs from no other copy: reading and writing both
    // run through this one call.
    void serialize(auto& io) {
        io(taskId, description, point, taskNum, taskTotalNum, type, state, finishTaskMethod, sortWeight);
    }
};

struct IntegralGoodsType {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.IntegralGoodsType";

    // The value that `IntegralGoods::type` and the `type` of the goods list request refer to.
    int typeId = 0;
    std::string typeName;

    void serialize(auto& io) { io(typeId, typeName); }
};

struct IntegralGoods {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.IntegralGoods";

    int goodsId = 0;
    std::string goodsName;
    int price = 0;
    int point = 0;
    std::string imageUrl;
    int amount = 0;
    int type = 0; ///< The category's `typeId`.
    int kind = 0; ///< 1 physical, 2 virtual currency, 3 phone credit.
    std::string description;

    void serialize(auto& io) { io(goodsId, goodsName, price, point, imageUrl, amount, type, kind, description); }
};

/// The promotion of one item.
struct IntegralGoodsActivityInfo {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.IntegralGoodsActivityInfo";

    int activityStatus = 0; ///< 0 none, 1 limited in time, 2 limited in quantity.
    double limitTimeActivityEndTime = 0;
    int leftNum = 0;
    int activityPrice = 0;

    // All four fields are passed whatever `activityStatus` says, so check the status before using
    // the end time, the remaining number or the price.
    void serialize(auto& io) { io(activityStatus, limitTimeActivityEndTime, leftNum, activityPrice); }
};

struct IntegralOrder {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.IntegralOrder";

    std::string getTime;
    std::string goodsName;
    int point = 0;
    int state = 0; ///< 1 being issued, 2 shipped.
    std::string orderDetail;

    void serialize(auto& io) { io(getTime, goodsName, point, state, orderDetail); }
};

struct ActivityIntegralTaskMsg : Msg<Cmd::MSG_ACTIVITY_INTEGRAL_TASK> {
    int activityId = 0;

    void serialize(auto& io) { io(activityId); }
};

// Does not repeat `activityId`, so the caller must remember which activity it asked about.
struct ActivityIntegralTaskMsgAck : Msg<Cmd::MSG_ACTIVITY_INTEGRAL_TASK_ACK> {
    std::vector<IntegralTask> tasks;
    std::vector<int> taskMultiples;

    void serialize(auto& io) { io(tasks, taskMultiples); }
};

/// Claims the points of a task.
struct IntegralReceiveMsg : Msg<Cmd::MSG_INTEGRAL_RECEIVE> {
    int taskId = 0;

    void serialize(auto& io) { io(taskId); }
};

/// Answers a claim, an order and a change of the delivery details.
struct IntegralResultMsgAck : Msg<Cmd::MSG_INTEGRAL_RESULT_ACK> {
    /// 0 failed, 1 done, 2 not on sale, 3 out of stock, 4 not enough points, 5 quantity 0, 6 details not saved,
    /// 7 details saved, 8 exchange failed, 9 exchange done.
    int result = 0;
    int goodId = 0;
    int goodNum = 0;

    void serialize(auto& io) { io(result, goodId, goodNum); }
};

/// Asks which activities hold a reward to claim.
struct TaskOverMsg : Msg<Cmd::MSG_TASK_OVER_INFO> {};

// The ids are those of activities, not tasks. An empty list means that nothing is waiting to be
// claimed.
struct TaskOverMsgAck : Msg<Cmd::MSG_TASK_OVER_INFO_ACK> {
    std::vector<int> activityIds;

    void serialize(auto& io) { io(activityIds); }
};

struct IntegralGoodsTypeMsg : Msg<Cmd::MSG_INTEGRAL_GOODS_TYPE> {};

struct IntegralGoodsTypeMsgAck : Msg<Cmd::MSG_INTEGRAL_GOODS_TYPE_ACK> {
    std::vector<IntegralGoodsType> types;

    void serialize(auto& io) { io(types); }
};

struct IntegralGoodsListMsg : Msg<Cmd::MSG_INTEGRAL_GOODS_LIST> {
    int type = 0;

    void serialize(auto& io) { io(type); }
};

// Repeats `type`, so a late answer can be told from the one for the category now shown.
struct IntegralGoodsListMsgAck : Msg<Cmd::MSG_INTEGRAL_GOODS_LIST_ACK> {
    int type = 0;
    std::vector<IntegralGoods> goods;
    // A promotion record holds no `goodsId`, so only its position can tie it to an entry of
    // `goods`. Sorting or filtering one list alone would break that link.
    std::vector<IntegralGoodsActivityInfo> activityInfos;

    void serialize(auto& io) { io(type, goods, activityInfos); }
};

struct IntegralGoodsDetailMsg : Msg<Cmd::MSG_INTEGRAL_GOODS_DETAIL> {
    int goodsId = 0;

    void serialize(auto& io) { io(goodsId); }
};

// Either part may be absent, so test each optional before use. The item's id is inside
// `integralGoods`; without that part the answer does not say which item was meant.
struct IntegralGoodsDetailMsgAck : Msg<Cmd::MSG_INTEGRAL_GOODS_DETAIL_ACK> {
    std::optional<IntegralGoods> integralGoods;
    std::optional<IntegralGoodsActivityInfo> activityInfo;

    void serialize(auto& io) { io(integralGoods, activityInfo); }
};

// Answered by `IntegralResultMsgAck`. The default `num` of 0 is not a valid order and corresponds
// to result 5, so the sender must set it.
struct IntegralAddOrderMsg : Msg<Cmd::MSG_INTEGRAL_ADD_ORDER> {
    int goodsId = 0;
    int num = 0;
    std::string phone;

    void serialize(auto& io) { io(goodsId, num, phone); }
};

struct IntegralOrderListMsg : Msg<Cmd::MSG_INTEGRAL_GET_ORDER_LIST> {};

struct IntegralOrderListMsgAck : Msg<Cmd::MSG_INTEGRAL_GET_ORDER_LIST_ACK> {
    std::vector<IntegralOrder> orders;

    void serialize(auto& io) { io(orders); }
};

/// Asks for the delivery details.
struct IntegralGetPlayerInfoMsg : Msg<Cmd::MSG_INTEGRAL_GET_PLAYER_INFO> {};

struct IntegralGetPlayerInfoMsgAck : Msg<Cmd::MSG_INTEGRAL_GET_PLAYER_INFO_ACK> {
    std::string address;
    std::string phone;
    std::string username;

    void serialize(auto& io) { io(address, phone, username); }
};

// Has the same three fields in the same order as `IntegralGetPlayerInfoMsgAck`. It sends all of
// them, so a caller changing only the phone must fill in the other two as well. Result 7 reports
// that the details were saved, 6 that they were not.
struct IntegralUpdatePlayerInfoMsg : Msg<Cmd::MSG_INTEGRAL_UPDATE_PLAYER_INFO> {
    std::string address;
    std::string phone;
    std::string username;

    void serialize(auto& io) { io(address, phone, username); }
};

struct IntegralGetHelpMsg : Msg<Cmd::MSG_INTEGRAL_GET_HELP> {};

struct IntegralGetHelpMsgAck : Msg<Cmd::MSG_INTEGRAL_GET_HELP_ACK> {
    std::string help;

    void serialize(auto& io) { io(help); }
};

using PointsMallClasses =
    ClassList<IntegralTask, IntegralGoodsType, IntegralGoods, IntegralGoodsActivityInfo, IntegralOrder,
              ActivityIntegralTaskMsg, ActivityIntegralTaskMsgAck, IntegralReceiveMsg, IntegralResultMsgAck,
              TaskOverMsg, TaskOverMsgAck, IntegralGoodsTypeMsg, IntegralGoodsTypeMsgAck, IntegralGoodsListMsg,
              IntegralGoodsListMsgAck, IntegralGoodsDetailMsg, IntegralGoodsDetailMsgAck, IntegralAddOrderMsg,
              IntegralOrderListMsg, IntegralOrderListMsgAck, IntegralGetPlayerInfoMsg, IntegralGetPlayerInfoMsgAck,
              IntegralUpdatePlayerInfoMsg, IntegralGetHelpMsg, IntegralGetHelpMsgAck>;

} // namespace zq
