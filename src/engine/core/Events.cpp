/*
 * Keeps one signal per event name, created by the first `listen`; dispatching a name without a
 * signal does nothing.
 */
#include "engine/core/Events.h"

namespace zq {

Subscription EventDispatcher::listen(std::string_view name, std::function<void(const std::any&)> listener,
                                     int priority) {
    return signals_[std::string(name)].connect(std::move(listener), priority);
}

void EventDispatcher::dispatch(std::string_view name, const std::any& payload) const {
    // The map's transparent comparison finds the view without building a string.
    if (const auto signal = signals_.find(name); signal != signals_.end())
        signal->second.emit(payload);
}

std::size_t EventDispatcher::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [name, signal] : signals_)
        count += signal.size();
    return count;
}

} // namespace zq
