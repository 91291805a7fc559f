/*
 * Holds back table messages and later plays them into a table view, falling back on an entry's own
 * replay function when the table does not take the message.
 */
#include "app/network/FixGlobal.h"

#include "app/global/TableView.h"
#include "app/network/dispatch/Branches.h"
#include "engine/scene/Node.h"

namespace zq {

void FixGlobal::saveNoEnterMsg(const Message& message, std::optional<Weak<Node>> view, Replay replay) {
    if (switchedOn_)
        entries_.push_back({message, std::move(view), std::move(replay)});
}

void FixGlobal::handleCacheMsg(Node* view) {
    auto* table = dynamic_cast<TableView*>(view);
    if (!switchedOn_ || !table || view->removed())
        return;
    // The list is emptied before the loop, so a message saved during a replay waits for the next
    // call.
    for (const Entry& entry : std::exchange(entries_, {})) {
        if (view->removed())
            return;
        const bool forThisView = !entry.view || entry.view->get() == view;
        if (forThisView && !dispatch::playOn(*table, entry.message) && entry.replay)
            entry.replay(entry.message);
    }
}

} // namespace zq
