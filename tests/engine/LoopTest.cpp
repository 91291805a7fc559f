#include "driver/Driver.h"
#include "engine/ui/Widgets.h"

#include <SDL.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace zq {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kFrameMilliseconds = 1000.0 / 60;

/// The real frame loop in a real window, on SDL's driver that shows nothing, fed events as a desktop would feed them:
/// from outside the loop, at any moment of a frame.
struct LoopTest : testing::Test {
    static Driver windowed() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return Driver({.windowed = true});
    }

    /// Runs the loop until `feed`, on a thread of its own, is done; gives the start of each frame that drew.
    std::vector<Clock::time_point> run(const std::function<void()>& feed) {
        std::vector<Clock::time_point> drawn;
        std::atomic<bool> fed = false;
        std::jthread feeder;
        engine().run([&] {
            std::this_thread::sleep_for(frameCost);
            frameStart = Clock::now();
            if (director().needsRedraw())
                drawn.push_back(frameStart);
            if (!feeder.joinable())
                feeder = std::jthread([&] {
                    feed();
                    fed = true;
                });
            if (fed)
                director().end();
        });
        return drawn;
    }

    /// Waits for the next frame to start, and then `milliseconds` more.
    void intoNextFrame(double milliseconds) {
        const Clock::time_point last = frameStart;
        while (frameStart.load() == last)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_until(frameStart.load() + Milliseconds(milliseconds));
    }

    static void push(Uint32 type, Vec2 at) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<int>(at.x);
            event.motion.y = static_cast<int>(kDesignSize.height - at.y);
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(at.x);
            event.button.y = static_cast<int>(kDesignSize.height - at.y);
        }
        SDL_PushEvent(&event);
    }

    Driver app = windowed();
    std::atomic<Clock::time_point> frameStart;
    /// What each frame costs beyond the loop's own work.
    std::chrono::milliseconds frameCost{0};
};

TEST_F(LoopTest, APressMidFrameIsDrawnAtOnceNotAtTheFramesEnd) {
    constexpr Vec2 kSpot{640, 360};
    auto& button = app.scene().add<Button>(Skin(), Size{200, 100});
    button.setPosition(kSpot);
    std::mutex mutex;
    std::vector<Clock::time_point> pressed;
    const auto& drawn = run([&] {
        for (int tap = 0; tap < 5; ++tap) {
            // Long after the last picture, so that nothing holds the next one back.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            intoNextFrame(3);
            const std::scoped_lock lock(mutex);
            pressed.push_back(Clock::now());
            push(tap % 2 ? SDL_MOUSEBUTTONUP : SDL_MOUSEBUTTONDOWN, kSpot);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    ASSERT_EQ(pressed.size(), 5U);
    // The quickest of five, as a busy machine may hold up any one of them; waiting out the frame takes 11 ms or more.
    double quickest = 1000;
    for (const Clock::time_point press : pressed) {
        const auto next = std::ranges::lower_bound(drawn, press);
        ASSERT_NE(next, drawn.end());
        quickest = std::min(quickest, Milliseconds(*next - press).count());
    }
    EXPECT_LT(quickest, 6);
}

TEST_F(LoopTest, DrawnFramesStayAFrameApartHoweverFastThePointerMoves) {
    auto& card = app.scene().add<Panel>(Skin(), Size{50, 50});
    app.scene().onTouch([&](const Touch& touch) { card.setPosition(touch.position); });
    app.scene().setTouchEnabled(true);
    Clock::time_point began, ended;
    const auto& drawn = run([&] {
        intoNextFrame(1);
        push(SDL_MOUSEBUTTONDOWN, {100, 100});
        began = Clock::now();
        // A pointer that reports a thousand times a second, for a quarter of a second.
        for (int move = 1; move <= 250; ++move) {
            push(SDL_MOUSEMOTION, {100.0f + move * 2, 100});
            std::this_thread::sleep_until(began + std::chrono::milliseconds(move));
        }
        ended = Clock::now();
        push(SDL_MOUSEBUTTONUP, {600, 100});
    });
    const auto during = std::ranges::count_if(drawn, [&](Clock::time_point at) { return at > began && at <= ended; });
    const double span = Milliseconds(ended - began).count();
    EXPECT_LE(during, span / kFrameMilliseconds + 2);
    // Yet the card follows all the way, frame after frame.
    EXPECT_GE(during, span / kFrameMilliseconds - 3);
    EXPECT_FLOAT_EQ(card.position().x, 600);
}

TEST_F(LoopTest, EventsAreTakenWhenEveryFrameRunsOverItsPeriod) {
    frameCost = std::chrono::milliseconds(25);
    auto& card = app.scene().add<Panel>(Skin(), Size{50, 50});
    app.scene().onTouch([&](const Touch& touch) { card.setPosition(touch.position); });
    app.scene().setTouchEnabled(true);
    run([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        push(SDL_MOUSEBUTTONDOWN, {300, 100});
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        push(SDL_MOUSEBUTTONUP, {300, 100});
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    });
    EXPECT_FLOAT_EQ(card.position().x, 300);
}

} // namespace
} // namespace zq
