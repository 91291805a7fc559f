#pragma once

#include "engine/ui/Panel.h"

#include <nlohmann/json_fwd.hpp>

namespace zq {

enum class Play { Once, Loop };

/// A tree of nodes with named clips that move them: the root of a layout, or a skeleton.
class Animated : public Panel {
public:
    /// Starts a clip from its beginning and drops the queue.
    void play(std::string_view clip, Play mode = Play::Once);
    /// Plays a clip when those before it have ended; a looping one ends its round first.
    void queue(std::string_view clip, Play mode = Play::Once);
    void stop();
    [[nodiscard]] bool hasClip(std::string_view clip) const;
    /// The name of the clip being played; empty when none is.
    [[nodiscard]] std::string_view playing() const;
    /// Seconds at speed 1, of the named clip or of the one being played.
    [[nodiscard]] double duration(std::string_view clip = {}) const;
    [[nodiscard]] double speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }

    /// For the events keyed in the clips.
    void onEvent(std::function<void(std::string_view name)> callback) { event_ = std::move(callback); }
    /// At the end of each clip and of each round of a loop.
    void onFinished(std::function<void()> callback) { finished_ = std::move(callback); }

protected:
    void loadClips(const nlohmann::json& clips);
    std::unique_ptr<Node> copy() const override;

private:
    struct Clip;
    struct Pose {
        Weak<Node> node;
        Vec2 position, scale;
        float rotation;
        int opacity;
        bool visible;
    };
    struct Request {
        const Clip* clip = nullptr;
        Play mode = Play::Once;
    };

    [[nodiscard]] const Clip* findClip(std::string_view name) const;
    void begin(Request request, double time);
    void advance(double seconds);
    void applyTracks();

    std::shared_ptr<const std::vector<Clip>> clips_;
    std::vector<std::string> boneNames_;
    std::vector<Pose> restPoses_;
    Request current_;
    std::vector<Request> queue_;
    double time_ = 0;
    double speed_ = 1;
    std::size_t nextEvent_ = 0;
    unsigned round_ = 0;
    Timer ticker_;
    Handler<std::string_view> event_;
    Handler<> finished_;
};

} // namespace zq
