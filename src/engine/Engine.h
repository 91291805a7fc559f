#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"

#include <optional>
#include <string>

namespace zq {

struct EngineOptions {
    /// Holds "res/" and "filelist.txt"; the program's own folder when empty.
    std::string packageRoot;
    std::string writablePath;
    std::string title = "Zelqorix";
    std::string icon = "noplist/icon.png";
    Size frameSize = kDesignSize;
    /// No window and no sound device: frames are drawn in memory, and only on request.
    bool headless = false;
    /// A fixed time of day to start from, which then moves with `step`.
    std::optional<double> virtualTime;
};

/// Owns everything that `director()`, `files()` and their like give out. One exists at a time.
class Engine {
public:
    /// Throws when there is no display.
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Runs frames until the director ends or the window is closed.
    void run(const std::function<void()>& betweenFrames = {});
    /// One frame without the drawing.
    void step(double seconds);
    void draw();
    /// Drops every scene, service, timer and cached picture; the window stays.
    void reset();

    /// The window was minimised (false) or brought back (true).
    Signal<bool> foregroundChanged;

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
};

Engine& engine();

/// The desktop's clipboard; without a window, a text in memory.
void setClipboardText(std::string_view text);
[[nodiscard]] std::string clipboardText();

} // namespace zq
