#include "app/popMsg/PopMsgView.h"

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace zq {
namespace {

struct Kind {
    std::string_view nodeName;
    std::string_view layout;
};

Kind kindOf(PopType popType) {
    switch (popType) {
    case PopType::Toast: return {"showToast", "kw_tips/csd/ShowToastNode.csb"};
    case PopType::TextFrame: return {"textFrame"};
    case PopType::Confirm: return {"confrimBtnText", "kw_tips/csd/ShowConfirmBoxView.csb"};
    case PopType::ConfirmCancel: return {"canfirmAndCancelBtnText", "kw_tips/csd/ShowConfirmCancelBoxView.csb"};
    }
    return {"null"};
}

/// The running scene's popups of this name, the frontmost last.
std::vector<PopMsgView*> popupsNamed(std::string_view name) {
    std::vector<PopMsgView*> popups;
    if (const Scene* scene = director().runningScene())
        for (Node* node : scene->children())
            if (auto* popup = dynamic_cast<PopMsgView*>(node); popup && popup->name() == name)
                popups.push_back(popup);
    return popups;
}

} // namespace

PopMsgView::PopMsgView(PopType popType) : ZoomPopup(kindOf(popType).layout), popType_(popType) {}

PopMsgView* PopMsgView::open(PopType popType, bool muti, int zorder) {
    Scene* scene = director().runningScene();
    if (PopMsgView* existing = checkLayerIsExist(popType); !scene || (existing && !muti))
        return existing;
    // Stacked masks would turn the screen black.
    for (PopMsgView* below : popupsNamed(kindOf(popType).nodeName))
        below->showMaskForm(false);
    return &scene->addChild(create<PopMsgView>(popType), zorder);
}

PopMsgView* PopMsgView::checkLayerIsExist(PopType popType) {
    const auto popups = popupsNamed(kindOf(popType).nodeName);
    return popups.empty() ? nullptr : popups.front();
}

void PopMsgView::onCreate() {
    setName(kindOf(popType_).nodeName);
    if (Node* background = find("Image_1"))
        showZoom(*background);
    if (Node* closeBtn = find("closeBtn"))
        closeBtn->onClick([this] { close(); });
}

void PopMsgView::onCleanup() {
    if (const auto others = popupsNamed(name()); !others.empty())
        others.back()->showMaskForm(true);
}

void PopMsgView::setInfo(std::string_view info) {
    if (find("Image_1"))
        setBoxText(*this, info);
    else if (auto* label = find<Label>("tipLabel"))
        label->setText(info);
}

void PopMsgView::showMaskForm(bool visible) {
    if (Node* mask = find("Panel_mask"))
        mask->setVisible(visible);
}

void setBoxText(const Node& view, std::string_view text) {
    constexpr float kTallestBox = kDesignSize.height - 48;
    constexpr float kMargins = 24;

    Node& box = view.get("Image_1");
    auto& label = box.get<Label>("tipLabel");
    const Size room = label.size();
    label.setSize({room.width, 0});
    label.setText(text);
    const float growth =
        std::clamp(label.size().height + kMargins - room.height, 0.0f, kTallestBox - box.size().height);
    label.setSize({room.width, room.height + growth});
    box.setSize({box.size().width, box.size().height + growth});
}

} // namespace zq
