#pragma once

#include "app/widgets/CodeCountdown.h"
#include "packages/mvc/ZoomPopup.h"

namespace zq {

class EditBox;
struct MobileCodeMsgAck;

/// The name and the phone that a payment carries. They are kept on the device only.
struct PayerDetails {
    std::string name;
    /// Ten digits, without the country prefix.
    std::string phone;

    /// Both are empty until the binding popup has been confirmed.
    [[nodiscard]] static PayerDetails stored();
    void save() const;
};

/// What a screen that opens the binding popup may offer it.
class PayerScreen {
public:
    /// The stored details have changed.
    virtual void updatelbStr() {}
    /// Goes on with the purchase.
    virtual void onBtnConfirmClick(bool isShow = false) = 0;

    /// The player has chosen to go on without details.
    bool isSkip = false;

protected:
    ~PayerScreen() = default;
};

enum class BindType { none = 0, payment = 1, withdrawal = 2 };

struct BindPhoneParams {
    BindType pType = BindType::none;
    /// A name that the opening screen already holds; with one there is nothing to skip.
    std::optional<std::string> payPlayerName;
    /// The opening screen allows skipping.
    bool isShow = false;
    Weak<PayerScreen> parent;
};

/// Asks for the payer's name and phone. The opening screen adds it as its own child.
class BindPhoneLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_hall/csd/BindingPhone.csb";

    explicit BindPhoneLayer(BindPhoneParams params = {});

    /// With `isNotClose`, the close button zooms the popup out and leaves its removal to the callback.
    void setCloseFunc(std::function<void()> callback, bool isNotClose);

private:
    void onCreate() override;
    void showRows();
    void onConfirm();
    void onGetOTP();
    void onCodeAnswer(const MobileCodeMsgAck& ack);
    void onSkip();
    void onClose();

    BindPhoneParams params_;
    Node& contentBg_ = get("contentBg");
    EditBox& nameValue_;
    EditBox& phoneValue_;
    CodeCountdown countdown_;
    std::function<void()> closeFunc_;
    bool isNotClose_ = false;
};

} // namespace zq
