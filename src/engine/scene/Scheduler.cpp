/*
 * Runs timed callbacks once per frame. The factories once(), repeating() and perFrame() wrap a
 * callback in a Tick, start() stores it as a shared Task, and update() calls it with the elapsed
 * time until it returns true. Handles hold weak pointers and cancel by setting `over`; the list
 * itself shrinks in update() or clear().
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace zq {

struct Task {
    Scheduler::Tick tick;
    const Node* owner = nullptr;
    bool over = false;
};

namespace {

Subscription scoped(Timer timer) {
    return Subscription([timer]() mutable { timer.cancel(); });
}

} // namespace

void Timer::cancel() {
    if (const auto task = task_.lock())
        task->over = true;
}

bool Timer::active() const {
    const auto task = task_.lock();
    return task && !task->over;
}

Scheduler::Tick Scheduler::once(double seconds, std::function<void()> callback) {
    return [left = seconds, callback = std::move(callback)](double elapsed, Timer self) mutable {
        left -= elapsed;
        if (left > kTimeTolerance)
            return false;
        // Ending the task before the callback makes active() false inside it, and a nested
        // update() skips it.
        self.cancel();
        callback();
        return true;
    };
}

Scheduler::Tick Scheduler::repeating(double seconds, std::function<void()> callback) {
    return [seconds, left = seconds, callback = std::move(callback)](double elapsed, const Timer&) mutable {
        left -= elapsed;
        if (left <= kTimeTolerance) {
            // The overshoot counts towards the next interval: with 1 second and frames of 0.4, the
            // third leaves -0.2, so 0.8 remains. After a single frame of 2.5 the sum is -0.5 and
            // becomes 0, so one more call follows in the next frame and no longer backlog builds
            // up.
            left = std::max(0.0, left + seconds);
            callback();
        }
        return false;
    };
}

Scheduler::Tick Scheduler::perFrame(std::function<void(double)> callback) {
    return [callback = std::move(callback)](double elapsed, const Timer&) {
        callback(elapsed);
        return false;
    };
}

Subscription Scheduler::after(double seconds, std::function<void()> callback) {
    return scoped(start(once(seconds, std::move(callback)), nullptr));
}

Subscription Scheduler::every(double seconds, std::function<void()> callback) {
    return scoped(start(repeating(seconds, std::move(callback)), nullptr));
}

Subscription Scheduler::everyFrame(std::function<void(double)> callback) {
    return scoped(start(perFrame(std::move(callback)), nullptr));
}

Timer Scheduler::start(Tick tick, const Node* owner) {
    return Timer(tasks_.emplace_back(std::make_shared<Task>(Task{std::move(tick), owner})));
}

void Scheduler::update(double seconds) {
    // Tasks that start during this frame first run in the next.
    const auto due = tasks_;
    // `over` is tested first, so a task cancelled earlier in this frame neither runs nor has its
    // owner touched.
    for (const auto& task : due)
        if (!task->over && (!task->owner || task->owner->onStage()) && task->tick(seconds, Timer(task)))
            task->over = true;
    std::erase_if(tasks_, [](const auto& task) { return task->over; });
}

void Scheduler::clear() {
    // tasks_ is already empty when the old tasks are released at the end of the scope.
    const auto dropped = std::exchange(tasks_, {});
}

std::size_t Scheduler::taskCount() const {
    return std::ranges::count_if(tasks_, [](const auto& task) { return !task->over; });
}

} // namespace zq
