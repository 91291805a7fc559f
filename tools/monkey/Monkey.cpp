/*
 * Drives the app with random input, one event per act(). act() picks a handler by weight, lets a
 * little time pass and now and then draws. Most pointer handlers aim through onControl, which
 * looks for a spot where a touch would really arrive. All choices come from dice_, so the order of
 * its throws must stay fixed for a seed to repeat a run.
 */
#include "monkey/Monkey.h"

#include "engine/scene/DrawList.h"

#include <algorithm>

namespace zq {
namespace {

/// What passes the forms' checks, so that the screens behind them are reached, and what should trip them.
constexpr std::string_view kTexts[] = {
    "9876543210", "123456",  "secret12", "Asha Rao", "asha@example.com",     "asha@upi", "HDFC0001234",
    "500",        "0",       "-1",       "1.2.3",    "99999999999999999999", " ",        "%s%n{}",
    "../../x",    "₹提现\n", "\xFF\xFE"};
// Back is left out because pressBack has a share of its own.
constexpr Key kKeys[] = {Key::Enter, Key::Tab,  Key::Backspace, Key::Delete, Key::Left,     Key::Right,
                         Key::Up,    Key::Down, Key::Home,      Key::End,    Key::SelectAll};
constexpr Size kWindows[] = {{1280, 720}, {2340, 1080}, {1024, 768}, {640, 360}};

/// Drawing takes longer than all else, so only one event in so many is drawn.
constexpr int kEventsPerDrawing = 50;

} // namespace

void Monkey::act() {
    static constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
        {50, &Monkey::tap},        {4, &Monkey::tapTwiceInOneFrame},
        {14, &Monkey::drag},       {2, &Monkey::hold},
        {2, &Monkey::turnWheel},   {12, &Monkey::type},
        {5, &Monkey::pressKey},    {3, &Monkey::pressBack},
        {5, &Monkey::wait},        {2, &Monkey::toggleForeground},
        {1, &Monkey::resizeWindow}};
    // Each weight is taken off the roll until it falls below zero: 52 becomes 2 after tap and -2
    // after tapTwiceInOneFrame, which is chosen. The weights must add up to 100, or a high roll
    // would find no entry to call.
    int roll = dice_.between(0, 99);
    const auto* event =
        std::ranges::find_if(kPercentages, [&](const auto& entry) { return (roll -= entry.first) < 0; });
    (this->*event->second)();
    app_.advance(dice_.real(0, 0.25f));
    if (dice_.between(1, kEventsPerDrawing) == 1)
        engine().draw();
}

void Monkey::tap() {
    app_.tapAt(onControl());
}

void Monkey::tapTwiceInOneFrame() {
    // The first tap goes straight to the input with no time advanced, so the second arrives before
    // the app has had a frame to react.
    const Vec2 first = onControl();
    input().press(first);
    input().release(first);
    app_.tapAt(dice_.between(0, 1) == 0 ? first : onControl());
}

void Monkey::drag() {
    const Vec2 from = onControl();
    const Vec2 to = dice_.between(0, 1) == 0 ? onControl() : anywhere();
    app_.drag(from, to, dice_.real(0, 0.3f));
}

void Monkey::hold() {
    input().press(onControl());
    input().move(anywhere());
}

void Monkey::turnWheel() {
    // Thrown before the call, because C++ leaves the order of a call's arguments open and the seed
    // needs a fixed one.
    const Vec2 point = onControl();
    input().wheel(point, dice_.real(-5, 5));
}

void Monkey::type() {
    // Selecting everything first makes the new text replace what a field holds instead of adding
    // to it.
    input().keyDown(Key::SelectAll);
    input().type(dice_.pick(kTexts));
}

void Monkey::pressKey() {
    app_.press(dice_.pick(kKeys));
}

void Monkey::pressBack() {
    app_.press(Key::Back);
}

void Monkey::wait() {
    app_.advance(dice_.real(0.5f, 6));
}

void Monkey::toggleForeground() {
    // Ends a touch that hold() may have left down before the app changes state. The first toggle
    // emits false.
    input().cancelTouch();
    engine().foregroundChanged.emit(foreground_ = !foreground_);
}

void Monkey::resizeWindow() {
    director().setFrameSize(dice_.pick(kWindows));
}

Vec2 Monkey::anywhere() {
    const Size screen = director().visibleSize();
    return {dice_.real(0, screen.width), dice_.real(0, screen.height)};
}

Vec2 Monkey::onControl() {
    std::vector<Node*> controls;
    const DrawList nodes(app_.scene(), {}, Rect::of(director().visibleSize()));
    for (const auto& item : nodes.items())
        if (item.node->touchEnabled())
            controls.push_back(item.node);

    // Most controls lie under a popup's mask.
    constexpr int kAttempts = 12;
    // A picked node may be covered at the chosen point, so up to 12 picks are tried, each with a
    // new node and point. An empty list or 12 misses falls through to a point anywhere.
    for (int attempt = 0; attempt < kAttempts && !controls.empty(); ++attempt) {
        const Node* control = dice_.pick(controls);
        const Rect box = control->worldBox();
        const Vec2 point{dice_.real(box.x, box.right()), dice_.real(box.y, box.top())};
        if (std::ranges::count(input().targetsAt(point), control) > 0)
            return point;
    }
    return anywhere();
}

} // namespace zq
