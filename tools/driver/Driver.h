#pragma once

#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

#include <span>
#include <string>

namespace zq {

struct DriverOptions {
    Size frameSize = kDesignSize;
    /// A real window, real time and sound.
    bool windowed = false;
    /// A fresh temporary folder, removed afterwards, when empty.
    std::string dataDir;
    std::uint64_t seed = 1;
};

/// Runs an engine without a window, on a virtual clock and a seeded generator, and uses it as a player would.
///
/// A node is named as for `Node::find`; of several, the frontmost that is shown is meant. Touches go through the real
/// hit-testing, and what cannot be done (no such node, or something covers it) throws.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;
    /// 2026-01-15 12:00:00 UTC.
    static constexpr double kStartTime = 1768478400;

    explicit Driver(const DriverOptions& options = {});
    virtual ~Driver();

    /// Runs a new scene that holds a new `T`, and lets it open.
    template <class T, class... Args>
    T& show(Args&&... args) {
        director().runScene(create<Scene>());
        return open<T>(std::forward<Args>(args)...);
    }
    /// Adds a new `T` to the running scene, and lets it open.
    template <class T, class... Args>
    T& open(Args&&... args) {
        T& node = scene().add<T>(std::forward<Args>(args)...);
        settle();
        return node;
    }
    /// The running scene; an empty one is started when there is none.
    Scene& scene();

    void advance(double seconds = kFrame);
    /// Long enough for a popup to open or close.
    void settle() { advance(0.3); }
    /// Runs frames in real time, for what another thread or a socket does. False when `seconds` pass first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done, double seconds = 10);

    /// Each of these ends with one frame.
    void tap(std::string_view name) { tap(get(name)); }
    void tap(const Node& node) { tapAt(reach(node)); }
    void tapAt(Vec2 world);
    /// Taps each in turn, and lets what each opens or closes settle.
    void tapEach(std::span<const std::string> names) {
        for (const std::string& name : names) {
            tap(name);
            settle();
        }
    }
    void drag(Vec2 from, Vec2 to, double seconds = 0.2);
    void drag(const Node& node, Vec2 to) { drag(reach(node), to); }
    /// Taps a field, replaces its text by typing, and presses Enter.
    void type(std::string_view field, std::string_view text);
    void press(Key key);
    /// A world point at which a touch reaches the node, or an ancestor or descendant that acts for it.
    [[nodiscard]] Vec2 reach(const Node& node) const;

    template <class T = Node>
    [[nodiscard]] T* find(std::string_view name) const {
        return dynamic_cast<T*>(findNode(name));
    }
    template <class T = Node>
    [[nodiscard]] T& get(std::string_view name) const {
        return dynamic_cast<T&>(getNode(name));
    }
    /// The frontmost node of a class, or null.
    template <class T>
    [[nodiscard]] T* find() const {
        return static_cast<T*>(frontmost([](Node& node) { return dynamic_cast<T*>(&node) != nullptr; }));
    }
    [[nodiscard]] bool shows(std::string_view name) const;
    /// Of a label, button or field.
    [[nodiscard]] std::string text(std::string_view name) const;
    /// Every text that is shown, back to front.
    [[nodiscard]] std::vector<std::string> texts() const;

    /// Writes the screen as a PNG file.
    void savePicture(const std::string& path) const;

    /// What was logged, and the addresses that were handed to the browser.
    std::string log;
    std::vector<std::string> openedUrls;

protected:
    /// After each frame.
    virtual void betweenFrames() {}

private:
    [[nodiscard]] Node* frontmost(const std::function<bool(Node&)>& matches) const;
    [[nodiscard]] Node* findNode(std::string_view name) const;
    [[nodiscard]] Node& getNode(std::string_view name) const;

    Subscription temporaryFolder_;
    Subscription logRedirection_;
    std::unique_ptr<Engine> engine_;
};

} // namespace zq
