#include "app/popMsg/PopMsg.h"

#include "app/popMsg/PopMsgView.h"
#include "engine/ui/Label.h"

namespace zq {
namespace {

constexpr int kForcedZOrder = 1000;

void wireAnswer(PopMsgView& box, std::string_view button, const std::function<void()>& callback, bool closesAfter) {
    box.get(button).onClick([&box, callback, closesAfter] {
        if (callback)
            callback();
        if (!callback || closesAfter)
            box.close();
    });
}

PopMsgView* showBox(PopType kind, std::string_view info, const BoxOptions& options) {
    if (PopMsgView* existing = PopMsgView::checkLayerIsExist(kind); existing && !options.muti)
        return existing;
    PopMsgView* box = PopMsgView::open(kind, options.muti, options.zorder);
    if (!box)
        return nullptr;
    box->setInfo(info);
    wireAnswer(*box, "confirmBtn", options.confirmFunc, options.bCloseBox);
    if (kind == PopType::ConfirmCancel)
        wireAnswer(*box, "cancelBtn", options.cancelFunc, options.bCloseBox);
    box->get("closeBtn").setVisible(!options.closeBtnVisible);
    return box;
}

/// Once one of a forced box's two answers has run, the other does nothing.
void wireForcedAnswer(PopMsgView& box, Node& button, Node& other, const std::function<void()>& callback) {
    button.onClick([&box, &other, callback] {
        if (!callback)
            return box.close();
        other.onClick({});
        callback();
    });
}

} // namespace

void ShowToastMsg(std::string_view info, int zorder) {
    constexpr Size kPadding{50, 32};
    constexpr float kHeight = 70;
    constexpr float kWidestText = 1100;

    if (PopMsgView::checkLayerIsExist(PopType::Toast))
        return;
    PopMsgView* toast = PopMsgView::open(PopType::Toast, false, zorder);
    if (!toast)
        return;
    toast->setInfo(info);
    auto& label = toast->get<Label>("tipLabel");
    if (label.size().width > kWidestText)
        label.setSize({kWidestText, 0});
    Node& background = toast->get("tipBg");
    background.setSize({label.size().width + kPadding.width, std::max(kHeight, label.size().height + kPadding.height)});
    background.run({act::delay(2), act::parallel({act::moveBy(0.5, {0, 100}), act::fadeOut(0.5)}),
                    act::call([toast] { toast->removeFromParent(); })});
}

PopMsgView* ShowConfirmBox(std::string_view info, const BoxOptions& options) {
    return showBox(PopType::Confirm, info, options);
}

PopMsgView* ShowConfirmCancelBox(std::string_view info, const BoxOptions& options) {
    return showBox(PopType::ConfirmCancel, info, options);
}

PopMsgView* ShowForceConfirmBox(std::string_view info, const ForceBoxOptions& options) {
    PopMsgView* box = PopMsgView::open(PopType::Confirm, false, kForcedZOrder);
    if (!box)
        return nullptr;
    box->setInfo(info);
    box->setName("forceConfrimBtnText");
    box->setZ(kForcedZOrder);
    Node& confirmBtn = box->get("confirmBtn");
    Node& closeBtn = box->get("closeBtn");
    wireForcedAnswer(*box, confirmBtn, closeBtn, options.confirmFunc);
    wireForcedAnswer(*box, closeBtn, confirmBtn, options.closeFuc);
    confirmBtn.setVisible(options.confirmBtnVisible);
    closeBtn.setVisible(options.closeBtnVisible);
    return box;
}

void CloseAllPopMsgView() {
    for (const PopType kind : {PopType::Toast, PopType::TextFrame, PopType::Confirm, PopType::ConfirmCancel})
        while (PopMsgView* popup = PopMsgView::checkLayerIsExist(kind))
            popup->removeFromParent();
}

} // namespace zq
