#pragma once

#include "engine/core/Events.h"
#include "engine/core/Service.h"

#include <deque>

namespace zq {

enum class Delivery { queued, immediate };

/// Calls a listener with the argument if it takes one. True when it returned true, which asks to stop listening.
template <class Listener, class Argument>
bool callListener(Listener& listener, const Argument& argument) {
    const auto call = [&] {
        if constexpr (std::is_invocable_v<Listener&>)
            return listener();
        else
            return listener(argument);
    };
    if constexpr (std::is_same_v<decltype(call()), bool>) {
        return call();
    } else {
        call();
        return false;
    }
}

/// The queued bus: events wait in line and are delivered one per tick, so screens need not know each other.
class EventManager {
public:
    static constexpr double kTickSeconds = 0.01;

    /// A listener that returns true is not called again. Screens use `listen` of Link.h.
    Subscription addListener(std::string_view name, std::function<bool(const std::any&)> listener);

    /// The listener takes the payload or nothing.
    template <class Payload, class Listener>
    Subscription addListener(EventKey<Payload> key, Listener listener) {
        return addListener(key.name, [listener](const std::any& payload) mutable {
            const auto* value = std::any_cast<Payload>(&payload);
            return value && callListener(listener, *value);
        });
    }

    template <class Payload>
    void onEvent(EventKey<Payload> key, std::type_identity_t<Payload> payload = {},
                 Delivery delivery = Delivery::queued) {
        post({std::string(key.name), std::move(payload)}, delivery);
    }

private:
    struct Notice {
        std::string name;
        std::any payload;
    };

    void post(Notice notice, Delivery delivery);
    void deliverNext();

    EventDispatcher listeners_;
    std::deque<Notice> notices_;
    Subscription drain_;
};

inline constinit Service<EventManager> GlobalEventManager;

} // namespace zq
