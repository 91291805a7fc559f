#pragma once

#include "engine/core/Subscription.h"

#include <memory>
#include <vector>

namespace zq {

/// A list of listeners. During `emit` a listener may connect, disconnect or destroy the signal itself.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Lower priorities are called first, equal ones in the order of connection.
    Subscription connect(Listener listener, int priority = 0) {
        auto slot = std::make_shared<Slot>(Slot{std::move(listener), priority});
        auto place = slots_->begin();
        while (place != slots_->end() && (*place)->priority <= priority)
            ++place;
        slots_->insert(place, slot);
        return Subscription([list = std::weak_ptr(slots_), slot] {
            slot->connected = false;
            if (const auto slots = list.lock())
                std::erase(*slots, slot);
        });
    }

    void emit(Args... args) const {
        for (const auto& slot : Slots(*slots_))
            if (slot->connected)
                slot->listener(args...);
    }

    [[nodiscard]] std::size_t size() const { return slots_->size(); }

private:
    struct Slot {
        Listener listener;
        int priority = 0;
        bool connected = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

} // namespace zq
