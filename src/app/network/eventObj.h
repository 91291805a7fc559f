#pragma once

#include "app/network/EventManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace zq {

/// An invisible node that listens for one event of the queued bus until it is removed.
class eventObj : public Node {
public:
    /// The listener takes the payload or nothing; what it returns is ignored.
    template <class Payload, class Listener>
    eventObj(EventKey<Payload> key, Listener listener) {
        logInfo("eventObj: {}", key.name);
        hold(services().require(GlobalEventManager).addListener(key, [listener](const Payload& payload) mutable {
            callListener(listener, payload);
        }));
    }
};

/// Listens for as long as `owner` lives: `listen(*this, CLOSE_H5_PAYING, [this] { closePage(); })`.
template <class Payload, class Listener>
eventObj& listen(Node& owner, EventKey<Payload> key, Listener listener) {
    return owner.add<eventObj>(key, std::move(listener));
}

} // namespace zq
