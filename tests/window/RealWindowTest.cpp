// Real windows on an X server: the loop's wait on its socket, and the renderer that the client picks by itself.
#include "driver/Driver.h"
#include "engine/Window.h"
#include "engine/WindowWait.h"
#include "engine/gfx/Sdl.h"
#include "window/OtherClient.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace zq {
namespace {

using SteadyClock = std::chrono::steady_clock;

double secondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

/// A wait far too long ends the test rather than holding it.
struct Watchdog : testing::Environment {
    void SetUp() override {
        std::signal(SIGALRM, [](int) {
            constexpr std::string_view kSaid = "a wait went on for a minute\n";
            (void)!::write(STDERR_FILENO, kSaid.data(), kSaid.size());
            ::_exit(1);
        });
        ::alarm(60);
    }
};
const auto* const watchdog = testing::AddGlobalTestEnvironment(new Watchdog);

/// A window of SDL's own on the X server, its first events taken.
struct XWindow : testing::Test {
    XWindow() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("wait", 0, 0, 320, 200, 0);
        EXPECT_NE(window, nullptr) << SDL_GetError();
        settle();
    }
    ~XWindow() override {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Until the server has said all that a new window brings.
    static void settle() {
        for (auto quiet = SteadyClock::now(); secondsSince(quiet) < 0.3;) {
            SDL_PumpEvents();
            if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
                quiet = SteadyClock::now();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            SDL_Delay(10);
        }
    }

    SDL_Window* window = nullptr;
};

TEST_F(XWindow, TheWaitSleepsOnTheServersSocketForItsTimeAndNoLonger) {
    const WindowWait wait(window);
    for (const double seconds : {0.05, 1.25}) {
        const auto start = SteadyClock::now();
        EXPECT_FALSE(wait.wait(seconds)) << seconds;
        const double slept = secondsSince(start);
        EXPECT_GE(slept, seconds * 0.95) << seconds;
        EXPECT_LT(slept, seconds + 0.25) << seconds;
    }
}

TEST_F(XWindow, TheWaitEndsWhenTheServerSpeaks) {
    const WindowWait wait(window);
    // Had this connection sent anything itself, the server's answer might already sit in the library's queue rather
    // than on the socket: another client has the server speak once the wait has begun.
    std::thread other = messageLater(window, std::chrono::milliseconds(300));
    ASSERT_TRUE(other.joinable());
    const auto start = SteadyClock::now();
    const bool woken = wait.wait(5);
    const double waited = secondsSince(start);
    other.join();
    EXPECT_TRUE(woken);
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 1.5);
}

/// The engine's own window, beside a headless engine that takes what it hands on.
struct EngineWindow : testing::Test {
    Driver app;
};

TEST_F(EngineWindow, TakesWhatIsQueuedBeforeItWaits) {
    Window window({.title = "queued"});
    for (auto quiet = SteadyClock::now(); secondsSince(quiet) < 0.3;)
        if (!window.pumpEvents(0.05))
            quiet = SteadyClock::now();
    // Already read from the server, or put there by SDL itself: the socket has nothing more to say.
    SDL_Event event{.type = SDL_USEREVENT};
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    auto start = SteadyClock::now();
    EXPECT_FALSE(window.pumpEvents(2));
    EXPECT_LT(secondsSince(start), 0.5);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0);

    // Nothing more comes: the whole time is waited out, and said so.
    start = SteadyClock::now();
    EXPECT_TRUE(window.pumpEvents(0.1));
    EXPECT_GE(secondsSince(start), 0.095);
}

TEST_F(EngineWindow, PicksTheSoftwareRendererWithoutLoadingOpenGl) {
    // The server has no GPU: OpenGL there runs on the processor.
    const Window window({.title = "picked"});
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(window.renderer().get(), &info), 0);
    EXPECT_STREQ(info.name, "software");
    std::ifstream maps("/proc/self/maps");
    std::stringstream mapped;
    mapped << maps.rdbuf();
    for (const char* library : {"libGL", "libEGL", "_dri.so", "libgallium", "libLLVM"})
        EXPECT_THAT(mapped.str(), testing::Not(testing::HasSubstr(library)));
}

} // namespace
} // namespace zq
