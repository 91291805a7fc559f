/*
 * Plays keyframed clips on the nodes below this one, which it finds by name. `loadClips` turns
 * JSON into a constant list that copies share, and requests point into that list. `play` and
 * `queue` lead to `begin`, which puts the bones back in their rest pose and starts a frame timer;
 * `advance` then moves the time on, applies the tracks, fires events and decides what follows the
 * clip. `round_` changes with every start and stop, which is how `advance` notices that a callback
 * has interfered.
 */
#include "engine/layout/Animated.h"

#include "engine/core/Json.h"
#include "engine/core/Missing.h"
#include "engine/layout/NodeReader.h"

#include <algorithm>
#include <cmath>

namespace zq {
namespace {

enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Visible };

constexpr std::pair<std::string_view, Property> kProperties[]{{"x", Property::X},
                                                              {"y", Property::Y},
                                                              {"scale", Property::Scale},
                                                              {"scaleX", Property::ScaleX},
                                                              {"scaleY", Property::ScaleY},
                                                              {"rotation", Property::Rotation},
                                                              {"opacity", Property::Opacity},
                                                              {"visible", Property::Visible}};

constexpr std::pair<std::string_view, Ease> kEasings[]{{"linear", Ease::Linear},
                                                       {"in", Ease::In},
                                                       {"out", Ease::Out},
                                                       {"inOut", Ease::InOut},
                                                       {"sineIn", Ease::SineIn},
                                                       {"sineOut", Ease::SineOut},
                                                       {"sineInOut", Ease::SineInOut},
                                                       {"backIn", Ease::BackIn},
                                                       {"backOut", Ease::BackOut},
                                                       {"bounceOut", Ease::BounceOut},
                                                       {"elasticOut", Ease::ElasticOut}};

// `curve` shapes the way from the key before to this one, so that of a track's first key has no
// effect.
struct Keyframe {
    double time;
    float value;
    Ease curve;
};

// `bone` indexes both `boneNames_` and `restPoses_`. The keys must be in ascending order of time
// and not empty: `valueAt` searches them by halves and reads the first without a check.
struct Track {
    std::size_t bone;
    Property property;
    std::vector<Keyframe> keys;

    // Holds the first value before the first key and the last value after the last. Between keys
    // at 0 s and 2 s, a time of 0.5 gives the share 0.25, which `ease` then bends. The divisor
    // cannot be zero, as `next` is later than `time` and `last` is not. Visibility is not blended
    // but holds until the next key.
    [[nodiscard]] float valueAt(double time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
        if (next == keys.begin())
            return next->value;
        const Keyframe& last = next[-1];
        if (next == keys.end() || property == Property::Visible)
            return last.value;
        return mix(last.value, next->value,
                   ease(next->curve, static_cast<float>((time - last.time) / (next->time - last.time))));
    }
};

std::vector<Keyframe> readKeys(const Json& keys) {
    std::vector<Keyframe> result;
    // A key is [time, value] or [time, value, easing name]; a shorter one throws.
    for (const Json& key : keys)
        result.push_back(
            {key.at(0), key.at(1), key.size() > 2 ? lookUp(kEasings, key[2].get<std::string>()) : Ease::Linear});
    return result;
}

} // namespace

struct Animated::Clip {
    std::string name;
    double duration;
    std::vector<Track> tracks;
    // In ascending order of time, since `advance` stops at the first event that is not yet due.
    std::vector<std::pair<double, std::string>> events;
};

void Animated::loadClips(const Json& clips) {
    std::vector<Clip> loaded;
    for (const auto& [name, description] : clips.items()) {
        Clip& clip = loaded.emplace_back(Clip{name, description.at("duration")});
        for (const auto& [boneName, tracks] : jsonMember(description, "tracks").items()) {
            // Clips share one list of bone names, so a bone has the same index, and one rest pose,
            // in all of them.
            const std::size_t bone = std::ranges::find(boneNames_, boneName) - boneNames_.begin();
            if (bone == boneNames_.size())
                boneNames_.push_back(boneName);
            for (const auto& [property, keys] : tracks.items())
                if (!keys.empty())
                    clip.tracks.push_back({bone, lookUp(kProperties, property), readKeys(keys)});
        }
        for (const Json& event : jsonMember(description, "events"))
            clip.events.emplace_back(event.at(0), event.at(1));
    }
    // Published after everything has been read, so a description that throws leaves the former
    // clips in place. The raw pointers in `current_` and `queue_` point into this list, so it must
    // not be replaced while a clip plays.
    clips_ = std::make_shared<const std::vector<Clip>>(std::move(loaded));
}

std::unique_ptr<Node> Animated::copy() const {
    auto twin = std::make_unique<Animated>(*this);
    // The rest poses refer to nodes of the original; cleared, they are gathered afresh from the
    // twin's own nodes at its first `begin`. The timer is replaced before `stop` cancels it, so
    // the cancel does not act on the copied one.
    twin->restPoses_.clear();
    twin->ticker_ = {};
    twin->stop();
    return twin;
}

const Animated::Clip* Animated::findClip(std::string_view name) const {
    if (!clips_)
        return nullptr;
    const auto clip = std::ranges::find(*clips_, name, &Clip::name);
    return clip != clips_->end() ? &*clip : nullptr;
}

bool Animated::hasClip(std::string_view clip) const {
    return findClip(clip) != nullptr;
}

std::string_view Animated::playing() const {
    return current_.clip ? std::string_view(current_.clip->name) : std::string_view();
}

double Animated::duration(std::string_view name) const {
    const Clip* clip = name.empty() ? current_.clip : findClip(name);
    return clip ? clip->duration : 0;
}

void Animated::play(std::string_view clip, Play mode) {
    // With no current clip left, `queue` starts the new one at once. An unknown name is reported
    // and leaves nothing playing.
    stop();
    queue(clip, mode);
}

void Animated::queue(std::string_view name, Play mode) {
    const Clip* clip = findClip(name);
    if (!clip)
        reportMissing("clip", name);
    else if (current_.clip)
        queue_.push_back({clip, mode});
    else
        begin({clip, mode}, 0);
}

// Leaves the bones as they stand; the next `begin` puts them back.
void Animated::stop() {
    ticker_.cancel();
    current_ = {};
    queue_.clear();
    ++round_;
}

void Animated::begin(Request request, double time) {
    // Takes the rest pose of bones that have none yet, so a pose is recorded once, before a clip
    // first moves the bone. A missing bone gets an empty pose, which keeps the indexes in step
    // with `boneNames_`.
    for (std::size_t bone = restPoses_.size(); bone < boneNames_.size(); ++bone) {
        Node* node = find(boneNames_[bone]);
        if (!node)
            reportMissing("bone", boneNames_[bone]);
        restPoses_.push_back(
            node ? Pose{node, node->position(), node->scale(), node->rotation(), node->opacity(), node->visible()}
                 : Pose{});
    }
    // The new clip may not key everything that the former one moved.
    for (const Pose& rest : restPoses_) {
        if (Node* node = rest.node.get()) {
            if (node->position() != rest.position)
                node->setPosition(rest.position);
            node->setScale(rest.scale);
            node->setRotation(rest.rotation);
            node->setOpacity(rest.opacity);
            node->setVisible(rest.visible);
        }
    }
    current_ = request;
    time_ = time;
    nextEvent_ = 0;
    ++round_;
    applyTracks();
    // When `advance` calls this for the next round or clip, its timer is still running and is
    // kept.
    if (!ticker_.active())
        ticker_ = everyFrame([this](double seconds) { advance(seconds); });
}

void Animated::applyTracks() {
    for (const Track& track : current_.clip->tracks) {
        const Pose& rest = restPoses_[track.bone];
        Node* node = rest.node.get();
        if (!node)
            continue;
        const float value = track.valueAt(time_);
        switch (track.property) {
        // Positions are offsets from the rest pose: 20 on a bone that rests at x 100 gives 120.
        // The other properties replace the value.
        case Property::X: node->setX(rest.position.x + value); break;
        case Property::Y: node->setY(rest.position.y + value); break;
        case Property::Scale: node->setScale(value); break;
        // Keeps the present height, so that tracks for both axes can work together.
        case Property::ScaleX: node->setScale({value, node->scale().y}); break;
        case Property::ScaleY: node->setScale({node->scale().x, value}); break;
        case Property::Rotation: node->setRotation(value); break;
        case Property::Opacity: node->setOpacity(static_cast<int>(std::lround(value))); break;
        case Property::Visible: node->setVisible(value != 0); break;
        }
    }
}

void Animated::advance(double seconds) {
    const Clip& clip = *current_.clip;
    time_ += seconds * speed_;
    applyTracks();

    // A callback may start another clip, stop this one or remove the node.
    const unsigned round = round_;
    while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].first <= time_ + kTimeTolerance) {
        // The index moves on before the callback runs, and a long frame fires all the events it
        // passed, in order.
        event_(clip.events[nextEvent_++].second);
        if (round != round_ || removed())
            return;
    }
    if (time_ + kTimeTolerance < clip.duration)
        return;

    if (!queue_.empty()) {
        begin(queue_.front(), 0);
        queue_.erase(queue_.begin());
    } else if (current_.mode == Play::Loop) {
        // Carries the excess over: a 1 s clip that has reached 1.05 s starts its next round at
        // 0.05 s. The tolerance can end a round slightly early, hence the lower bound of 0.
        begin(current_, std::max(0.0, time_ - clip.duration));
    } else {
        stop();
    }
    // Comes last, so that a clip started or stopped by the callback is not overridden here.
    finished_();
}

} // namespace zq
