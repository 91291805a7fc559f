/*
 * Moves one line of text across a strip, one step per frame, choosing the text from two sources.
 * In the lobby a received message replaces the standing text that the session holds; at a table it
 * joins the queue. On each frame a queue with entries goes first, and the standing text runs only
 * in the lobby while the queue is empty.
 */
#include "app/lobby/PaoMaDengView.h"

#include "app/global/GameGlobal.h"
#include "app/network/Link.h"
#include "engine/scene/Director.h"

namespace zq {
namespace {

/// Per frame, whatever its length.
constexpr float perMove = 1;

} // namespace

void PaoMaDengView::onCreate() {
    listen<ScrollMsg>(*this, [this](const ScrollMsg& message) {
        if (parentType_ == ParentType::lobby)
            g_gameGlobal->setPaoMaDengMsg(message.msg);
        else
            updatePaoMaDengInfo(message);
    });
    everyFrame([this](double) { step(); });
}

void PaoMaDengView::setParentType(ParentType type) {
    parentType_ = type;
    get("paomadengBg").setVisible(type == ParentType::lobby);
    if (type == ParentType::lobby)
        panel_.setPosition(panelHome_);
    else
        panel_.setX((director().visibleSize().width + panel_.size().width) / 2);
    moveToStart();
}

void PaoMaDengView::updatePaoMaDengInfo(const ScrollMsg& message) {
    if (message.removeAllPreviousMsg > 0)
        infoTable_.clear();
    infoTable_.push_back(message);
}

void PaoMaDengView::step() {
    if (!infoTable_.empty())
        playQueue();
    else if (parentType_ == ParentType::lobby && !g_gameGlobal->getPaoMaDengMsg().empty())
        scroll(g_gameGlobal->getPaoMaDengMsg());
}

// The front entry's loopNum counts the crossings it still has to make: with 2 it crosses twice,
// reaches 0 and is dropped on the next frame.
void PaoMaDengView::playQueue() {
    // An empty text would never finish a crossing, and so hold up those behind it.
    while (!infoTable_.empty() && (infoTable_.front().loopNum <= 0 || infoTable_.front().msg.empty()))
        infoTable_.pop_front();
    if (infoTable_.empty())
        label_.setText("");
    else if (scroll(infoTable_.front().msg))
        --infoTable_.front().loopNum;
}

bool PaoMaDengView::scroll(const std::string& text) {
    if (label_.text() != text) {
        label_.setText(text);
        moveToStart();
    }
    // On a panel 600 wide, a text 200 wide starts at 600 and ends its crossing at -201, after 801
    // frames.
    label_.setX(label_.position().x - perMove);
    const bool crossed = label_.position().x < -label_.size().width;
    if (crossed)
        moveToStart();
    return crossed;
}

void PaoMaDengView::moveToStart() {
    label_.setPosition({panel_.size().width, panel_.size().height / 2});
}

} // namespace zq
