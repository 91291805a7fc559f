#pragma once

#include "engine/core/Signal.h"

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace zq {

struct NoPayload {};

/// The name of an event together with the type of what it carries.
template <class Payload = NoPayload>
struct EventKey {
    std::string_view name;
};

/// Custom events, delivered to every listener before `dispatch` returns.
class EventDispatcher {
public:
    /// Lower priorities are called first.
    Subscription listen(std::string_view name, std::function<void(const std::any&)> listener, int priority = 0);
    void dispatch(std::string_view name, const std::any& payload = {}) const;

    /// The listener takes the payload or nothing.
    template <class Payload, class Listener>
    Subscription listen(EventKey<Payload> key, Listener listener, int priority = 0) {
        const auto typed = [listener](const std::any& payload) {
            if constexpr (std::is_invocable_v<Listener>)
                listener();
            else if (const auto* value = std::any_cast<Payload>(&payload))
                listener(*value);
        };
        return listen(key.name, typed, priority);
    }

    template <class Payload>
    void dispatch(EventKey<Payload> key, const std::type_identity_t<Payload>& payload = {}) const {
        dispatch(key.name, payload);
    }

    [[nodiscard]] std::size_t listenerCount() const;

private:
    std::map<std::string, Signal<const std::any&>, std::less<>> signals_;
};

EventDispatcher& events();

} // namespace zq
