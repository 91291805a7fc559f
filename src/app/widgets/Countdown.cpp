#include "app/widgets/Countdown.h"

#include "engine/scene/Node.h"

#include <memory>

namespace zq {

Timer countDown(Node& owner, int seconds, std::function<void(int seconds)> show, std::function<void()> done) {
    show(seconds);
    // The ticker stops itself, so it needs its own handle.
    auto self = std::make_shared<Timer>();
    *self = owner.every(1, [self, seconds, show = std::move(show), done = std::move(done)]() mutable {
        if (--seconds > 0)
            return show(seconds);
        self->cancel();
        done();
    });
    return *self;
}

} // namespace zq
