#pragma once

#include "app/zelqorix/common/baseLayer.h"
#include "app/zelqorix/rummy/model/RmEvents.h"

namespace zq {
class Label;
class PopMsgView;
struct BoxOptions;
} // namespace zq

namespace zq::rummy {

/// The local player's action buttons. Only those that apply are shown.
class RmButtonsLayer : public baseLayer {
public:
    /// The centre of the row of buttons.
    explicit RmButtonsLayer(Vec2 position);

private:
    void onCreate() override;

    void initAllBtnStatus();
    void refreshDropValue(int score);
    void refreshSingleBtn(const SingleBtn& update);

    void groupSelection();
    void discardSelection();
    void finishSelection();
    void askToDrop();
    void declareHand();
    void immediatelyFinish(const DroppedCard& dropped);
    /// False when another question is in the way.
    bool ask(std::string_view question, BoxOptions options);
    /// False while the news of a change to the hand is still on its way here.
    [[nodiscard]] bool selectionIsCurrent() const;

    Node& btnGroup_ = get("btnGroup");
    Node& btnDiscard_ = get("btnDiscard");
    Node& btnDrop_ = get("btnDrop");
    Node& btnDeclare_ = get("btnDeclare");
    Node& btnFinish_ = get("btnFinish");
    Label& DropValue;
    /// The Drop or Finish question that is open.
    Weak<PopMsgView> question_;

    Group pSelectedCards_;
    Groups pRemainGroup_;
    bool pCanFinish_ = false;
    /// Of the last Declare, in whole seconds.
    std::optional<std::int64_t> lastClickTime_;
};

} // namespace zq::rummy
