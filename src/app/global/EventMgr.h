#pragma once

#include "engine/core/Events.h"
#include "engine/core/Service.h"

namespace zq {

class Message;

struct HandCardSelection {
    int cardValue = 0;
};

namespace EventType {
inline constexpr EventKey<> loginMsgAckBackFunc{"loginMsgAckBackFunc"};
inline constexpr EventKey<Message> getVipRoomListMsgAckSucc{"getVipRoomListMsgAckSucc"};
inline constexpr EventKey<> refreshItemBaseMsgSucc{"refreshItemBaseMsgSucc"};
inline constexpr EventKey<> MSG_GAME_GAME_OPERTAION_ACK{"MSG_GAME_GAME_OPERTAION_ACK"};
inline constexpr EventKey<> MSG_REQUEST_BUY_DAOJU_ACK{"MSG_REQUEST_BUY_DAOJU_ACK"};
inline constexpr EventKey<> gameStart{"gameStart"};
/// The lobby redraws its player panel.
inline constexpr EventKey<> ON_PLAYER_INFO_CHANGED{"ON_PLAYER_INFO_CHANGED"};
inline constexpr EventKey<> GAME_RESULT_ON_SHOW{"GAME_RESULT_ON_SHOW"};
inline constexpr EventKey<HandCardSelection> HAND_CARD_SELECT{"HAND_CARD_SELECT"};
inline constexpr EventKey<> GAME_DESK_BG_CHANGE{"GAME_DESK_BG_CHANGE"};
inline constexpr EventKey<> GAME_HANG_BIG_MODEL_CHANGE{"GAME_HANG_BIG_MODEL_CHANGE"};
inline constexpr EventKey<> CLOSE_ALL_CLUB_SUB_LAYER{"CLOSE_ALL_CLUB_SUB_LAYER"};
inline constexpr EventKey<> CLOSE_MANAGER_CLUB_SUB_LAYER{"CLOSE_MANAGER_CLUB_SUB_LAYER"};
} // namespace EventType

/// The synchronous bus: every listener has run when `dispatch` returns. A target unregisters before it goes.
class EventBus {
public:
    struct Listener {
        const void* target = nullptr;
        std::any handler;
        Subscription subscription;
    };

    /// `handler` is a member function of the target that takes the payload or nothing. A pair registers only once.
    template <class Payload, class Target, class Handler>
    Handler registListener(EventKey<Payload> key, Target* target, Handler handler) {
        const auto call = [target, handler]([[maybe_unused]] const Payload& payload) {
            if constexpr (std::is_invocable_v<Handler, Target*>)
                (target->*handler)();
            else
                (target->*handler)(payload);
        };
        if (!find(key.name, target, handler))
            add(key.name, {target, handler, dispatcher_->listen(key, call, kPriority)});
        return handler;
    }

    template <class Payload, class Target, class Handler>
    void unregistListener(EventKey<Payload> key, Target* target, Handler handler) {
        if (const Listener* listener = find(key.name, target, handler))
            remove(key.name, *listener);
    }

    template <class Payload>
    void dispatch(EventKey<Payload> key, const std::type_identity_t<Payload>& payload = {}) const {
        dispatcher_->dispatch(key, payload);
    }

    [[nodiscard]] bool hasListener(std::string_view eventName) const { return listeners_.contains(eventName); }
    /// In the order of registration; null when there are none.
    [[nodiscard]] const std::vector<Listener>* getListener(std::string_view eventName) const;

    [[nodiscard]] EventDispatcher& getDispatcher() const { return *dispatcher_; }
    void setDispatcher(EventDispatcher& dispatcher) { dispatcher_ = &dispatcher; }

private:
    static constexpr int kPriority = 1;

    template <class Handler>
    const Listener* find(std::string_view eventName, const void* target, Handler handler) const {
        if (const auto* list = getListener(eventName))
            for (const Listener& listener : *list)
                if (const auto* known = std::any_cast<Handler>(&listener.handler))
                    if (listener.target == target && *known == handler)
                        return &listener;
        return nullptr;
    }

    void add(std::string_view eventName, Listener listener);
    void remove(std::string_view eventName, const Listener& listener);

    EventDispatcher* dispatcher_ = &events();
    std::map<std::string, std::vector<Listener>, std::less<>> listeners_;
};

inline constinit Service<EventBus> EventMgr;

} // namespace zq
