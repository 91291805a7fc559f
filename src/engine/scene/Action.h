#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace zq {

class Node;
class Timer;
struct Frame;

enum class Ease { Linear, In, Out, InOut, SineIn, SineOut, SineInOut, BackIn, BackOut, BounceOut, ElasticOut };

/// Bends a progress from 0 to 1.
[[nodiscard]] float ease(Ease curve, float t);

/// Something that a node does over time; a value that can be copied and run on any node.
/// A braced list is a sequence: `card.run({act::moveTo(0.3, pile, Ease::Out), act::removeSelf()})`.
class Action {
public:
    /// Advances by some seconds and, once finished, gives those of them that it did not need.
    using Step = std::function<std::optional<double>(Node& node, double seconds, const Timer& run)>;

    explicit Action(Step step) : step_(std::move(step)) {}
    Action(std::initializer_list<Action> sequence);

    std::optional<double> advance(Node& node, double seconds, const Timer& run) { return step_(node, seconds, run); }

private:
    Step step_;
};

namespace act {

[[nodiscard]] Action moveTo(double seconds, Vec2 position, Ease curve = Ease::Linear);
[[nodiscard]] Action moveBy(double seconds, Vec2 offset, Ease curve = Ease::Linear);
/// Moves along a parabola that rises `height` above the straight way.
[[nodiscard]] Action arcTo(double seconds, Vec2 position, float height, Ease curve = Ease::Linear);
[[nodiscard]] Action scaleTo(double seconds, float scale, Ease curve = Ease::Linear);
[[nodiscard]] Action scaleTo(double seconds, Vec2 scale, Ease curve = Ease::Linear);
[[nodiscard]] Action rotateTo(double seconds, float degrees, Ease curve = Ease::Linear);
[[nodiscard]] Action rotateBy(double seconds, float degrees, Ease curve = Ease::Linear);
/// Turns about the vertical axis, as a card is turned over: at 90 degrees the node is edge on.
[[nodiscard]] Action flip(double seconds, float fromDegrees, float toDegrees, Ease curve = Ease::Linear);
[[nodiscard]] Action fadeTo(double seconds, int opacity, Ease curve = Ease::Linear);
[[nodiscard]] Action fadeIn(double seconds);
[[nodiscard]] Action fadeOut(double seconds);
[[nodiscard]] Action tintTo(double seconds, Color color);
/// Ends as visible as it began.
[[nodiscard]] Action blink(double seconds, int times);
/// For a progress bar, slider or radial timer.
[[nodiscard]] Action progress(double seconds, float fromPercent, float toPercent);
/// For a sprite. With `restore` it shows its former frame again at the end.
[[nodiscard]] Action animate(std::vector<Frame> frames, double secondsPerFrame, bool restore = false);
/// Any other change over time: `apply` gets the progress, 0 to 1.
[[nodiscard]] Action tween(double seconds, std::function<void(Node&, float)> apply, Ease curve = Ease::Linear);

[[nodiscard]] Action delay(double seconds);
[[nodiscard]] Action call(std::function<void()> callback);
[[nodiscard]] Action show();
[[nodiscard]] Action hide();
[[nodiscard]] Action removeSelf();

[[nodiscard]] Action sequence(std::vector<Action> actions);
[[nodiscard]] Action parallel(std::vector<Action> actions);
[[nodiscard]] Action repeat(int times, Action action);
[[nodiscard]] Action forever(Action action);

} // namespace act
} // namespace zq
