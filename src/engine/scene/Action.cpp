/*
 * Builds the actions that change a node over time. An action is a step function that takes the
 * seconds of a frame and returns nothing while it runs, or the seconds it did not need once it has
 * ended; `sequence` and `looped` pass that rest on, so no time is lost between actions. Progress
 * lives inside the step functions, so a copy made before the start begins afresh. The combining
 * actions ask `run` whether they are still active, because a callback may have cancelled them.
 */
#include "engine/scene/Action.h"

#include "engine/scene/Node.h"
#include "engine/ui/Gauges.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zq {
namespace {

using Leftover = std::optional<double>;

float bounceOut(float t) {
    // A parabola with its lowest point at `top` / 2.75. Since 7.5625 is 2.75 squared, neighbouring
    // hops meet at exactly 1: at t = 1 / 2.75 the first gives 1 and the second 0.25 + 0.75.
    const auto hop = [t](float top, float height) { return 7.5625f * (t - top / 2.75f) * (t - top / 2.75f) + height; };
    if (t < 1 / 2.75f)
        return hop(0, 0);
    if (t < 2 / 2.75f)
        return hop(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

/// A tween that starts from the value that `read` gives when it begins.
template <class Read, class Apply>
Action tweenFrom(double seconds, Ease curve, Read read, Apply apply) {
    using Value = std::invoke_result_t<Read, Node&>;
    // The start is read at the first step, not when the action is built, because earlier actions
    // may still change the node.
    const auto step = [=, start = std::optional<Value>()](Node& node, float t) mutable {
        if (!start)
            start = std::invoke(read, node);
        apply(node, *start, t);
    };
    return act::tween(seconds, step, curve);
}

// Takes no time and hands back all the seconds it was given.
Action instant(std::function<void(Node&)> apply) {
    return Action([apply = std::move(apply)](Node& node, double seconds, const Timer&) -> Leftover {
        apply(node);
        return seconds;
    });
}

/// Without a number of rounds it never ends.
Action looped(std::optional<int> rounds, const Action& action) {
    return Action(
        [=, current = action, fresh = true](Node& node, double seconds, const Timer& run) mutable -> Leftover {
            // Of 1.2 s, three rounds of 0.5 s use up 0.5 and 0.5, and the third is left running
            // with 0.2. No rounds at all give the time back untouched.
            while (!rounds || *rounds > 0) {
                const Leftover left = current.advance(node, seconds, run);
                // True for a round that both began and ended in this pass without using time. An
                // endless loop of such rounds would never leave this call, so it waits for the
                // next frame.
                const bool instantaneous = std::exchange(fresh, left.has_value()) && left && *left >= seconds;
                if (!left || !run.active())
                    return std::nullopt;
                // The finished copy holds used-up state; the next round needs a fresh one.
                current = action;
                seconds = *left;
                if (rounds)
                    --*rounds;
                else if (instantaneous)
                    return std::nullopt;
            }
            return seconds;
        });
}

} // namespace

float ease(Ease curve, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kOvershoot = 1.70158f;
    // The ends are exact for every curve; the elastic formula alone would end at about 1.0005. In
    // between, the back and elastic curves leave the range: BackIn gives about -0.09 at 0.5.
    if (t <= 0 || t >= 1)
        return std::clamp(t, 0.f, 1.f);
    switch (curve) {
    case Ease::Linear: break;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut: return std::sin(t * kPi / 2);
    case Ease::SineInOut: return (1 - std::cos(t * kPi)) / 2;
    case Ease::BackIn: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::BackOut: return 1 - ease(Ease::BackIn, 1 - t);
    case Ease::BounceOut: return bounceOut(t);
    case Ease::ElasticOut: return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3);
    }
    return t;
}

// A single action in braces is taken as it is, without a sequence around it.
Action::Action(std::initializer_list<Action> sequence)
    : Action(sequence.size() == 1 ? *sequence.begin() : act::sequence(sequence)) {}

namespace act {

Action tween(double duration, std::function<void(Node&, float)> apply, Ease curve) {
    return Action([=, elapsed = 0.0](Node& node, double seconds, const Timer&) mutable -> Leftover {
        elapsed += seconds;
        // Decided before the division below, so a duration of 0 ends at the first step with a
        // share of exactly 1. With 0.9 s of 1 s elapsed, a step of 0.3 s ends the tween and
        // returns 0.2.
        const bool finished = elapsed >= duration - kTimeTolerance;
        apply(node, finished ? 1 : ease(curve, static_cast<float>(elapsed / duration)));
        return finished ? Leftover(std::clamp(elapsed - duration, 0.0, seconds)) : std::nullopt;
    });
}

Action moveTo(double seconds, Vec2 position, Ease curve) {
    return arcTo(seconds, position, 0, curve);
}

Action moveBy(double seconds, Vec2 offset, Ease curve) {
    // By steps, so that several moves of one node add up.
    const auto step = [offset, done = 0.f](Node& node, float t) mutable {
        // With an offset of 100, shares of 0.25 and then 0.6 move the node by 25 and then 35.
        node.setPosition(node.position() + offset * (t - std::exchange(done, t)));
    };
    return tween(seconds, step, curve);
}

Action arcTo(double seconds, Vec2 position, float height, Ease curve) {
    return tweenFrom(seconds, curve, &Node::position, [=](Node& node, Vec2 start, float t) {
        // The added height is 0 at both ends and exactly `height` at t = 0.5, where 4 * t * (1 -
        // t) is 1. The last step sets the target itself, free of rounding.
        node.setPosition(t == 1 ? position : mix(start, position, t) + Vec2{0, 4 * height * t * (1 - t)});
    });
}

Action scaleTo(double seconds, float scale, Ease curve) {
    return scaleTo(seconds, {scale, scale}, curve);
}

Action scaleTo(double seconds, Vec2 scale, Ease curve) {
    return tweenFrom(seconds, curve, &Node::scale,
                     [=](Node& node, Vec2 start, float t) { node.setScale(t == 1 ? scale : mix(start, scale, t)); });
}

// Goes straight from one number to the other, not the shorter way round: from 350 to 10 it turns
// back by 340 degrees.
Action rotateTo(double seconds, float degrees, Ease curve) {
    return tweenFrom(seconds, curve, &Node::rotation,
                     [=](Node& node, float start, float t) { node.setRotation(std::lerp(start, degrees, t)); });
}

// Sets the angle from the remembered start, so unlike `moveBy` two of these on one node do not add
// up.
Action rotateBy(double seconds, float degrees, Ease curve) {
    return tweenFrom(seconds, curve, &Node::rotation,
                     [=](Node& node, float start, float t) { node.setRotation(start + degrees * t); });
}

// Starts at the given angle, whatever the node's present turn is.
Action flip(double seconds, float fromDegrees, float toDegrees, Ease curve) {
    return tween(
        seconds, [=](Node& node, float t) { node.setTurn(std::lerp(fromDegrees, toDegrees, t)); }, curve);
}

Action fadeTo(double seconds, int opacity, Ease curve) {
    return tweenFrom(seconds, curve, &Node::opacity, [=](Node& node, int start, float t) {
        node.setOpacity(static_cast<int>(std::lround(mix<float>(start, opacity, t))));
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return tweenFrom(seconds, Ease::Linear, &Node::color,
                     [=](Node& node, Color start, float t) { node.setColor(mix(start, color, t)); });
}

Action blink(double seconds, int times) {
    return tweenFrom(seconds, Ease::Linear, &Node::visible, [=](Node& node, bool start, float t) {
        // Hidden in the first half of each blink: with 2 times, t = 0.1 gives 0.2 and hides, 0.3
        // gives 0.6 and shows. The end restores the former visibility.
        node.setVisible(t == 1 ? start : std::fmod(t * times, 1.f) >= 0.5f);
    });
}

Action progress(double seconds, float fromPercent, float toPercent) {
    return tween(seconds, [=](Node& node, float t) {
        // Throws `std::bad_cast` on a node that is not a gauge.
        dynamic_cast<Gauge&>(node).setPercent(std::lerp(fromPercent, toPercent, t));
    });
}

Action animate(std::vector<Frame> frames, double secondsPerFrame, bool restore) {
    // The checked cast runs at the first step, which is what the unchecked one below relies on.
    const auto shown = [](Node& node) { return dynamic_cast<Sprite&>(node).frame(); };
    return tweenFrom(
        secondsPerFrame * frames.size(), Ease::Linear, shown, [=](Node& node, const Frame& former, float t) {
            // An empty list has no last frame to clamp to, so it keeps the former one.
            const bool back = frames.empty() || (restore && t == 1);
            const auto index = static_cast<std::size_t>(t * frames.size());
            // With 4 frames, t = 0.5 shows index 2; t = 1 would give 4 and is held at 3.
            static_cast<Sprite&>(node).setFrame(back ? former : frames[std::min(index, frames.size() - 1)]);
        });
}

Action delay(double seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant(&Node::removeFromParent);
}

// Given 0.7 s, a first action that needs 0.5 s leaves 0.2 s to the second in the same frame.
Action sequence(std::vector<Action> actions) {
    return Action(
        [actions = std::move(actions), next = std::size_t{0}](Node& node, double seconds, const Timer& run) mutable {
            Leftover left = seconds;
            while (left && next < actions.size() && run.active())
                if ((left = actions[next].advance(node, *left, run)))
                    ++next;
            return left;
        });
}

// Gives every action the same seconds, drops those that end and lasts as long as the longest. If
// the last two leave 0.3 s and 0.1 s, the result is 0.1, the time since the later one ended.
Action parallel(std::vector<Action> actions) {
    return Action([actions = std::move(actions)](Node& node, double seconds, const Timer& run) mutable -> Leftover {
        double least = seconds;
        for (auto action = actions.begin(); action != actions.end() && run.active();) {
            const Leftover left = action->advance(node, seconds, run);
            least = std::min(least, left.value_or(0));
            action = left ? actions.erase(action) : action + 1;
        }
        return actions.empty() ? Leftover(least) : std::nullopt;
    });
}

Action repeat(int times, Action action) {
    return looped(times, action);
}

// Never ends by itself, so an action placed after it in a sequence does not start.
Action forever(Action action) {
    return looped(std::nullopt, action);
}

} // namespace act
} // namespace zq
