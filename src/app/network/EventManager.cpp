/*
 * Delivers notices to listeners, at once or through a queue that a timer empties one per tick.
 * Immediate notices overtake queued ones.
 */
#include "app/network/EventManager.h"

#include "app/network/UntilTrue.h"
#include "engine/scene/Scheduler.h"

namespace zq {

Subscription EventManager::addListener(std::string_view name, std::function<bool(const std::any&)> listener) {
    return listeners_.listen(name, untilTrue(std::move(listener)));
}

void EventManager::post(Notice notice, Delivery delivery) {
    if (delivery == Delivery::immediate) {
        listeners_.dispatch(notice.name, notice.payload);
        return;
    }
    notices_.push_back(std::move(notice));
    drain_ = scheduler().every(kTickSeconds, [this] { deliverNext(); });
}

void EventManager::deliverNext() {
    // The timer stops one tick after the last delivery: a single notice takes one tick to deliver
    // and a second to cancel.
    if (notices_.empty()) {
        drain_.cancel();
        return;
    }
    // Taken off the queue before dispatch, so a listener may post again without disturbing this
    // notice.
    const Notice notice = std::move(notices_.front());
    notices_.pop_front();
    listeners_.dispatch(notice.name, notice.payload);
}

} // namespace zq
