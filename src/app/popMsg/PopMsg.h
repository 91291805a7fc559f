#pragma once

#include <functional>
#include <string_view>

namespace zq {

class PopMsgView;

inline constexpr int kPopupZOrder = 900;

/// A button without a callback closes the box.
struct BoxOptions {
    std::function<void()> confirmFunc;
    std::function<void()> cancelFunc;
    /// The box closes itself after a callback; otherwise that is left to the callback.
    bool bCloseBox = false;
    /// True hides the close button: the user must answer.
    bool closeBtnVisible = false;
    int zorder = kPopupZOrder;
    /// Opens a box even while one of its kind is open.
    bool muti = false;
};

struct ForceBoxOptions {
    std::function<void()> confirmFunc;
    bool closeBtnVisible = true;
    bool confirmBtnVisible = true;
    std::function<void()> closeFuc;
};

/// Dropped while another toast shows.
void ShowToastMsg(std::string_view info, int zorder = kPopupZOrder);

/// While a box of the kind is open, that box is returned unchanged. Null without a running scene.
PopMsgView* ShowConfirmBox(std::string_view info, const BoxOptions& options = {});
PopMsgView* ShowConfirmCancelBox(std::string_view info, const BoxOptions& options = {});

/// Stands above every other popup and outlasts `CloseAllPopMsgView`. It takes over an open confirm box.
PopMsgView* ShowForceConfirmBox(std::string_view info, const ForceBoxOptions& options = {});

void CloseAllPopMsgView();

} // namespace zq
