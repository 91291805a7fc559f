#pragma once

#include <optional>
#include <string>

namespace zq {

class Node;
struct TpReqShopBindInfoAck;

enum class PayoutMode { upi = 1, bank = 2 };

struct UpiInfo {
    std::string upiPhone;
    std::string upiName;
    std::string upiAccount;
};

struct BankInfo {
    std::string bankAccount;
    std::string bankIfsc;
    std::string bankName; ///< The account holder.
    std::string bankNm;   ///< The bank.
};

struct PhoneInfo {
    std::string cashBackPhone;
    std::string cashBackName;
};

/// Where the server pays a player's withdrawals. Never stored on the device, never logged.
struct PayoutBindings {
    std::optional<UpiInfo> upiInfo;
    std::optional<BankInfo> bankInfo;
    std::optional<PhoneInfo> phoneInfo;

    /// Takes each binding that the answer gives in full; none is ever cleared.
    void take(const TpReqShopBindInfoAck& ack);
    [[nodiscard]] bool has(PayoutMode mode) const {
        return mode == PayoutMode::upi ? upiInfo.has_value() : bankInfo.has_value();
    }
};

/// Ticks the mode's choice among the two that a form offers.
void tickPayoutMode(const Node& form, PayoutMode mode);

} // namespace zq
