#pragma once

#include "app/msg/LobbyMsgs.h"
#include "engine/ui/Label.h"
#include "packages/mvc/ViewBase.h"

#include <deque>

namespace zq {

/// The marquee: one line of notice that crosses a strip from right to left.
class PaoMaDengView : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_hall/csd/PaoMaDengView.csb";

    /// The lobby repeats the session's standing text; a table plays the messages that it receives, in order.
    enum class ParentType { lobby = 0, gameScene = 1 };

    PaoMaDengView() : ViewBase(RESOURCE_FILENAME) {}

    void setParentType(ParentType type);
    /// Queues a message, or puts it in place of the queue when it asks for that.
    void updatePaoMaDengInfo(const ScrollMsg& message);

private:
    void onCreate() override;
    void step();
    void playQueue();
    /// Moves the text on by one frame; true when that ended a crossing.
    bool scroll(const std::string& text);
    void moveToStart();

    Node& panel_ = get("panel");
    Label& label_ = get<Label>("paomadengLabel");
    Vec2 panelHome_ = panel_.position();
    ParentType parentType_ = ParentType::lobby;
    std::deque<ScrollMsg> infoTable_;
};

} // namespace zq
