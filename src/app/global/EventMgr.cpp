#include "app/global/EventMgr.h"

namespace zq {

const std::vector<EventBus::Listener>* EventBus::getListener(std::string_view eventName) const {
    const auto entry = listeners_.find(eventName);
    return entry == listeners_.end() ? nullptr : &entry->second;
}

void EventBus::add(std::string_view eventName, Listener listener) {
    listeners_[std::string(eventName)].push_back(std::move(listener));
}

void EventBus::remove(std::string_view eventName, const Listener& listener) {
    const auto entry = listeners_.find(eventName);
    auto& list = entry->second;
    list.erase(list.begin() + (&listener - list.data()));
    if (list.empty())
        listeners_.erase(entry);
}

} // namespace zq
