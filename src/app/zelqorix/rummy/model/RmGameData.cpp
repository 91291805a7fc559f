#include "app/zelqorix/rummy/model/RmGameData.h"

namespace zq::rummy {

RmTablePlayerBase* TableData::seat(int screenSeat) const {
    const auto entry = tablePlayers.find(screenSeat);
    return entry == tablePlayers.end() ? nullptr : entry->second.get();
}

Subscription openGameData() {
    // A new table is built before the old one leaves, which must then not take its successor's record along.
    struct Tenancy : TableData {
        std::shared_ptr<const void> life = std::make_shared<char>();
    };
    return Subscription([life = std::weak_ptr(services().installAs<Tenancy>(RmGameData).life)] {
        if (!life.expired())
            services().remove(RmGameData);
    });
}

} // namespace zq::rummy
