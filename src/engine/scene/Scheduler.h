#pragma once

#include "engine/core/Subscription.h"

#include <memory>
#include <vector>

namespace zq {

class Node;
struct Task;

/// Refers to a timer or a running action. Dropping the handle stops nothing.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    void cancel();
    [[nodiscard]] bool active() const;

private:
    std::weak_ptr<Task> task_;
};

/// Runs timers and actions, once per frame, in the order in which they were started.
/// Screens use the timers of `Node`; these are for services, and end with their subscription.
class Scheduler {
public:
    /// One frame of a task; true when it has finished.
    using Tick = std::function<bool(double seconds, const Timer& self)>;

    Subscription after(double seconds, std::function<void()> callback);
    /// First after one interval, and at most once per frame.
    Subscription every(double seconds, std::function<void()> callback);
    Subscription everyFrame(std::function<void(double seconds)> callback);

    /// A task with an owner waits while that node is off stage; the owner cancels it before it goes.
    Timer start(Tick tick, const Node* owner);
    [[nodiscard]] static Tick once(double seconds, std::function<void()> callback);
    [[nodiscard]] static Tick repeating(double seconds, std::function<void()> callback);
    [[nodiscard]] static Tick perFrame(std::function<void(double seconds)> callback);

    void update(double seconds);
    void clear();
    [[nodiscard]] std::size_t taskCount() const;

private:
    std::vector<std::shared_ptr<Task>> tasks_;
};

/// Frame times never add up exactly; a moment this near counts as reached.
inline constexpr double kTimeTolerance = 1e-6;

Scheduler& scheduler();

} // namespace zq
