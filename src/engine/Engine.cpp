/*
 * Builds the engine's parts in one struct, hands them out through free functions and drives the
 * frame loop. The functions reach the parts through a global pointer that is set while an Engine
 * exists. In run(), a step advances clock, network, audio, textures, timers and director in turn;
 * the scene is then drawn if the director asks for it, and the rest of the frame goes to waiting
 * for window events, which may ask for a redraw.
 */
#include "engine/Engine.h"

#include "engine/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/gfx/Fonts.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/UrlOpener.h"
#include "engine/scene/Capture.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Input.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace zq {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
/// After a stall the game slows down rather than jumps.
constexpr double kLongestStep = 0.25;

constinit Engine* currentEngine = nullptr;
// Set only once all parts are built, so a part's constructor cannot use the free functions and
// takes what it needs as an argument, as the store takes the files.
constinit Engine::Parts* currentParts = nullptr;

Engine::Parts& parts() {
    assert(currentParts && "no engine is running");
    return *currentParts;
}

std::string packageRootOf(const EngineOptions& options) {
    if (!options.packageRoot.empty())
        return options.packageRoot;
    // The link leads to the running program: /opt/game/bin gives "/opt/game/". It throws if the
    // link cannot be read. A root from the options gets no slash added.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

} // namespace

/// In the order in which they are built; each may use those above it.
struct Engine::Parts {
    // Members are built in the order of their declaration, whatever the order of this list, and
    // destroyed in reverse: the director goes before the textures, and the renderer before the
    // window it draws on.
    explicit Parts(const EngineOptions& options)
        : clock(options.virtualTime),
          window(options),
          files(packageRootOf(options), options.writablePath),
          audio(files, !options.headless),
          deterministic(options.virtualTime.has_value()) {}

    std::vector<std::string> missing;
    Clock clock;
    Random random;
    Window window;
    Renderer renderer{window.renderer(), window.screen()};
    Files files;
    KeyValueStore store{files};
    Http http;
    UrlOpener urlOpener;
    Audio audio;
    Fonts fonts{files};
    TextureCache textures{files};
    EventDispatcher events;
    Scheduler scheduler;
    Input input;
    Director director;
    Services services;
    bool deterministic;

    void paintScene() {
        renderer.clear(kBlack);
        drawScene();
    }

    void drawScene() {
        if (Scene* scene = director.stagedScene()) {
            const Canvas canvas = renderer.canvas(director.visibleSize(), director.frameSize());
            DrawList(*scene, canvas.toPixels, canvas.clip).draw(canvas);
        }
    }
};

Engine::Engine(const EngineOptions& options) : parts_(std::make_unique<Parts>(options)) {
    assert(!currentEngine && "one engine at a time");
    currentEngine = this;
    currentParts = parts_.get();
    director().setFrameSize(parts_->window.pixelSize());
    if (const auto icon = options.headless ? std::nullopt : textures().image(options.icon))
        parts_->window.setIcon(*icon);
}

// Scenes and services are dropped while every part still stands. The pointers are cleared last, so
// a part's destructor can still reach the parts built before it.
Engine::~Engine() {
    reset();
    parts_.reset();
    currentEngine = nullptr;
    currentParts = nullptr;
}

// The touch is cancelled while the scenes still stand, and textures and fonts go after the scenes
// that draw with them.
void Engine::reset() {
    parts_->renderer.repaintAll();
    input().cancelTouch();
    director().clear();
    services().clear();
    scheduler().clear();
    audio().stopAll();
    textures().clear();
    fonts().clear();
}

void Engine::run(const std::function<void()>& betweenFrames) {
    using SteadyClock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(kFrameSeconds));
    const auto secondsUntil = [](SteadyClock::time_point then) {
        return std::chrono::duration<double>(then - SteadyClock::now()).count();
    };
    auto frameStart = SteadyClock::now();
    auto lastDrawn = frameStart - period;
    while (!director().ended()) {
        const auto now = SteadyClock::now();
        step(std::min(std::chrono::duration<double>(now - frameStart).count(), kLongestStep));
        // The clock was read before the step, so the time taken by step, callback and drawing
        // counts towards the next one.
        frameStart = now;
        if (betweenFrames)
            betweenFrames();
        if (director().needsRedraw()) {
            draw();
            lastDrawn = frameStart;
        }
        // Events are taken as they come. One that changes the picture brings the next frame forward, at once after a
        // still spell, yet drawn frames stay a period apart however fast the pointer reports.
        for (auto due = frameStart + period; !director().ended();) {
            // With the last drawing at 0 ms and this frame begun at 100, a click at 105 that
            // changes the picture moves due from 116.7 back to 16.7, already past, so the next
            // frame starts at once. Had this frame been drawn, due would stay at 116.7.
            if (director().needsRedraw())
                due = std::min(due, lastDrawn + period);
            // Taken at least once a frame, also when frames run over their period. A wait that ran its time out has
            // reached the frame: looking again would only find the same nothing.
            const double left = secondsUntil(due);
            if (parts_->window.pumpEvents(std::max(left, 0.0)) || left <= 0)
                break;
        }
    }
}

// The clock moves first, so the rest of the step reads the new time. The length is not capped
// here; run() caps its own.
void Engine::step(double seconds) {
    wallClock().advance(seconds);
    http().poll();
    audio().update(seconds);
    textures().poll(parts_->deterministic);
    scheduler().update(seconds);
    director().finishFrame();
}

void Engine::draw() {
    parts_->renderer.drawFrame(kBlack, [this] { parts_->drawScene(); });
    director().setNeedsRedraw(false);
}

Image captureScreen() {
    return parts().renderer.drawOffScreen(director().frameSize(), [] { parts().paintScene(); });
}

Image captureNode(Node& node) {
    return parts().renderer.drawOffScreen(node.size(), [&] {
        const Canvas canvas = parts().renderer.canvas(node.size(), node.size());
        // The inverse cancels the node's own position, scale and rotation, so a node placed at
        // (300, 40) still lands at the picture's origin.
        DrawList(node, canvas.toPixels * node.localTransform().inverse(), canvas.clip).draw(canvas);
    });
}

void reportMissing(std::string_view kind, std::string_view name) {
    constexpr std::size_t kMostRemembered = 256;
    const std::string entry = fmt::format("missing {} \"{}\"", kind, name);
    if (!currentParts)
        return logError("{}", entry);
    auto& missing = parts().missing;
    // Each entry is logged once, when first remembered. Past 256 entries, new ones are neither
    // kept nor logged, which also bounds this linear search.
    if (missing.size() < kMostRemembered && std::ranges::count(missing, entry) == 0)
        logError("{}", missing.emplace_back(entry));
}

// clang-format off
const std::vector<std::string>& missingResources() { return parts().missing; }
void setClipboardText(std::string_view text) { parts().window.setClipboard(text); }
std::string clipboardText() { return parts().window.clipboard(); }

Engine& engine() { return *currentEngine; }
Clock& wallClock() { return parts().clock; }
Random& chance() { return parts().random; }
Files& files() { return parts().files; }
KeyValueStore& store() { return parts().store; }
Http& http() { return parts().http; }
UrlOpener& urlOpener() { return parts().urlOpener; }
Audio& audio() { return parts().audio; }
Fonts& fonts() { return parts().fonts; }
TextureCache& textures() { return parts().textures; }
Renderer& renderer() { return parts().renderer; }
EventDispatcher& events() { return parts().events; }
Scheduler& scheduler() { return parts().scheduler; }
Input& input() { return parts().input; }
Director& director() { return parts().director; }
Services& services() { return parts().services; }
// clang-format on

} // namespace zq
