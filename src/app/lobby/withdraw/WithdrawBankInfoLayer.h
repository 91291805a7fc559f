#pragma once

#include "app/lobby/withdraw/PayoutBindings.h"
#include "packages/mvc/ZoomPopup.h"

#include <map>

namespace zq {

class EditBox;
struct MobileCodeMsg;
struct MobileCodeMsgAck;

struct BankInfoParams {
    enum Type { bind = 1, modify = 2 };

    Type pType = bind;
    /// The form shown first.
    PayoutMode pSubType = PayoutMode::upi;
    /// What the fields start with.
    PayoutBindings pInfo;
};

/// Binds or edits the UPI or bank account that withdrawals are paid to. The server's answer closes it.
class WithdrawBankInfoLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_withdraw/csd/BankInfoLayer.csb";

    explicit WithdrawBankInfoLayer(BankInfoParams params = {});

    /// With `keepOpen`, the close button zooms the popup out and leaves its removal to the callback.
    void setCloseFunc(std::function<void()> callback, bool keepOpen);

private:
    void onCreate() override;
    void fixPanel();
    void refreshTypePanel(PayoutMode mode);
    void onSubmit() const;
    /// What is wrong with the first field of the shown form that fails its check.
    [[nodiscard]] std::optional<std::string_view> findMistake() const;
    [[nodiscard]] MobileCodeMsg bindingRequest() const;
    void onAnswer(const MobileCodeMsgAck& ack);
    void onClose();

    BankInfoParams params_;
    EditBox& nameValue_;
    EditBox& phoneValue_;
    EditBox& UPIValue_;
    EditBox& accountValue_;
    EditBox& IFSCValue_;
    EditBox& BankNameValue_;
    std::optional<PayoutMode> mode_;
    /// The two forms share the name field, but the accounts may have different holders.
    std::map<PayoutMode, std::string> holders_;
    std::function<void()> closeFunc_;
};

} // namespace zq
