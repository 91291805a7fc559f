#pragma once

#include "packages/mvc/ZoomPopup.h"

namespace zq {

enum class PopType { Toast = 1, TextFrame, Confirm, ConfirmCancel };

/// A toast or a message box; opened through the functions of PopMsg.h.
class PopMsgView : public ZoomPopup {
public:
    explicit PopMsgView(PopType popType);

    /// Adds a popup to the running scene; without `muti`, gives the open one of that kind instead.
    static PopMsgView* open(PopType popType, bool muti, int zorder);
    [[nodiscard]] static PopMsgView* checkLayerIsExist(PopType popType);

    void setInfo(std::string_view info);
    void showMaskForm(bool visible = false);

private:
    void onCreate() override;
    void onCleanup() override;

    PopType popType_;
};

/// Puts a text into a view with a box layout. The box grows for a long one, as far as the screen allows.
void setBoxText(const Node& view, std::string_view text);

} // namespace zq
