#pragma once

#include "app/msg/BaseMsg.h"

namespace zq {

struct TpReqShopBindInfo : Msg<Cmd::MSG_TP_REQ_SHOP_BIND_INFO> {};

/// The server writes the texts of a missing binding as empty or as "null".
[[nodiscard]] constexpr bool isBound(std::string_view text) {
    return !text.empty() && text != "null";
}

/// The payment and payout bindings.
struct TpReqShopBindInfoAck : Msg<Cmd::MSG_TP_REQ_SHOP_BIND_INFO_ACK> {
    std::string upiName;
    std::string upiPhone;
    std::string upiAccount;
    std::string bankName; ///< The account holder.
    std::string bankAccount;
    std::string bankIfsc;
    std::string bankNm; ///< The bank.
    std::string cashBackPhone;
    std::string cashBackName;
    std::string payPlayerName;
    std::string payPhone;
    Amount canCashMoney = 0; ///< The most that can be withdrawn.
    std::string mailBox;
    std::string paytmPhone;

    void serialize(auto& io) {
        io(upiName, upiPhone, upiAccount, bankName, bankAccount, bankIfsc, bankNm, cashBackPhone, cashBackName,
           payPlayerName, payPhone, sInt(canCashMoney), mailBox, paytmPhone);
    }
};

struct StartWithdrawMsg : Msg<Cmd::MSG_TP_REQ_WITHDRAWAL> {
    Amount money = 0;
    std::string paymentModes; ///< "UPI" or "BankCard".

    void serialize(auto& io) { io(sInt(money), paymentModes); }
};

struct StartWithdrawMsgAck : Msg<Cmd::MSG_TP_REQ_WITHDRAWAL_ACK> {
    int message = 0; ///< The result code.

    void serialize(auto& io) { io(message); }
};

struct QueryMyWithdrawalLog : Msg<Cmd::MSG_TP_QUERY_WITHDRAWAL_LOG> {
    int page = 0;
    int size = 0;

    void serialize(auto& io) { io(page, size); }
};

/// One withdrawal order.
struct SimplePlayerWithdrawal {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.SimplePlayerWithdrawal";

    Amount receiptAmount = 0;
    Amount serviceCharge = 0;
    Amount actualAmount = 0;
    std::string dfSn; ///< The order number.
    int status = 0;   ///< 0 under review, 1 approved, 2 rejected, 3 failed.
    std::string reqDate;
    int lastResult = 0; ///< Once approved: -1 none yet, 0 paying, 1 paid, 2 failed.

    void serialize(auto& io) {
        io(sInt(receiptAmount), sInt(serviceCharge), sInt(actualAmount), dfSn, status, reqDate, lastResult);
    }
};

struct QueryMyWithdrawalLogAck : Msg<Cmd::MSG_TP_QUERY_WITHDRAWAL_LOG_ACK> {
    int page = 0;
    int size = 0;
    int totalCount = 0;
    std::vector<SimplePlayerWithdrawal> myOrderList;

    void serialize(auto& io) { io(page, size, totalCount, myOrderList); }
};

/// One row of the balance ledger.
struct GoldDetailLog {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.GoldDetailLog";

    std::string createTime;
    std::string project;
    int opType = 0; ///< 0 added, 1 deducted, 3 won, 4 lost.
    Amount opGold = 0;

    void serialize(auto& io) { io(createTime, project, opType, sInt(opGold)); }
};

struct MsgGoldDetailLogMsg : Msg<Cmd::MSG_GOLD_DETAIL_LOG> {
    int page = 0;
    int pSize = 0;
    std::string dateTime;
    int pType = 0;

    void serialize(auto& io) { io(page, pSize, dateTime, pType); }
};

struct MsgGoldDetailLogMsgAck : Msg<Cmd::MSG_GOLD_DETAIL_LOG_ACK> {
    int page = 0;
    int pSize = 0;
    int totalCount = 0;
    std::vector<GoldDetailLog> goldList;

    void serialize(auto& io) { io(page, pSize, totalCount, goldList); }
};

using WalletClasses = ClassList<TpReqShopBindInfo, TpReqShopBindInfoAck, StartWithdrawMsg, StartWithdrawMsgAck,
                                QueryMyWithdrawalLog, SimplePlayerWithdrawal, QueryMyWithdrawalLogAck, GoldDetailLog,
                                MsgGoldDetailLogMsg, MsgGoldDetailLogMsgAck>;

} // namespace zq
