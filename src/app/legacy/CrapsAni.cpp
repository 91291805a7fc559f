/*
 * Plays a short dice throw in code: each die gets a sprite, a turning sequence and a moving
 * sequence that run side by side. A table gives the path for each seat and die, relative to the
 * die's resting point, and shared times keep both sequences in step. The node centres itself in
 * its parent's space, removes itself after a delay and can play a sound.
 */
#include "app/legacy/CrapsAni.h"

#include "app/global/AudioMgr.h"
#include "engine/scene/Director.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <fmt/core.h>

namespace zq::legacy {
namespace {

// Seconds from the throw, at speed 1.
constexpr double kLands = 0.4;
// These are moments on one time line, not durations, so they must stay in ascending order.
constexpr double kBounces = 0.4666;
constexpr double kRests = 0.5333;
constexpr double kLeaves = 1.2;

/// The points are measured from where the die comes to rest.
struct Flight {
    // The moment at which the first turn ends; it has to lie before `kLands`.
    double halfTurned;
    Vec2 start, landing, bounce;
};

// Offsets from the middle of the screen, where the node itself is placed.
constexpr Vec2 kRestOffsets[] = {{-49.11f, 0}, {51.42f, 0}};
/// By seat, then by die.
constexpr Flight kFlights[4][2] = {
    {{0.2333, {40, -445.53f}, {}, {0, 9.2f}}, {0.2, {-30.88f, -418.47f}, {}, {0, 16.69f}}},
    {{0.2, {735.86f, 111.15f}, {85.67f, 0}, {41.42f, 19.96f}},
     {0.2, {664.96f, 138.22f}, {71.27f, 0}, {36.13f, 19.96f}}},
    {{0.2333, {40, 401.55f}, {}, {0, 9.2f}}, {0.2, {1.88f, 428.62f}, {}, {0, 16.69f}}},
    {{0.2666, {-652.9f, 111.15f}, {-58.13f, 0}, {-20.01f, 19.96f}},
     {0.2, {-723.8f, 138.22f}, {-58.13f, 0}, {-20.01f, 19.96f}}},
};

// For seat 2 the first die starts at x = -49.11 + 735.86 = 686.75, lands at 36.56, bounces through
// -7.69 and stops at -49.11.
void fly(Node& die, const Flight& flight, Vec2 rest, double speed) {
    // Turns two moments into a duration: landing to bounce is 0.0666 s at speed 1 and half that at
    // speed 2. Speed is a divisor, so it must not be zero.
    const auto between = [speed](double from, double to) { return (to - from) / speed; };
    die.setPosition(rest + flight.start);
    die.run({act::rotateTo(between(0, flight.halfTurned), 181), act::rotateTo(between(flight.halfTurned, kLands), 51),
             act::rotateTo(between(kLands, kRests), 0)});
    die.run({act::moveTo(between(0, kLands), rest + flight.landing),
             act::moveTo(between(kLands, kBounces), rest + flight.bounce),
             act::moveTo(between(kBounces, kRests), rest)});
}

} // namespace

CrapsAni::CrapsAni(const std::vector<int>& valueList, int pos, bool playSfx, double speed) {
    if (valueList.empty() || pos < 1 || pos > std::ssize(kFlights))
        return;
    // Values after the second are ignored, because there are only two resting places and two paths
    // for each seat.
    for (std::size_t die = 0; die < std::min(valueList.size(), std::size(kRestOffsets)); ++die)
        fly(add<Sprite>(fmt::format("shaizi/shaizi{}.png", valueList[die])), kFlights[pos - 1][die], kRestOffsets[die],
            speed);
    setPosition(director().visibleSize().center());
    // At speed 1 the dice lie still for about 0.67 s before the node goes.
    run({act::delay(kLeaves / speed), act::removeSelf()});
    if (playSfx && g_AudioMgrInst)
        g_AudioMgrInst->playSFX("sound/shaizi.wav");
}

} // namespace zq::legacy
