/*
 * Drives an engine frame by frame and turns node names into touches. Names resolve through
 * frontmost(), reach() finds a point where hit-testing lands on the node, and the press, moves and
 * release go to the shared input, with advance() running the frames that follow. Derived drivers
 * get their turn in betweenFrames() after each step.
 */
#include "driver/Driver.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/UrlOpener.h"
#include "engine/scene/Capture.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

namespace zq {
namespace {

void walk(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (Node* child : node.children())
        walk(*child, visit);
}

bool isWithin(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || isWithin(node->parent(), ancestor));
}

std::optional<std::string> textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->text();
    if (const auto* label = dynamic_cast<const BitmapLabel*>(&node))
        return label->text();
    if (const auto* field = dynamic_cast<const EditBox*>(&node))
        return field->text();
    return std::nullopt;
}

} // namespace

Driver::Driver(const DriverOptions& options) {
    EngineOptions setup{.writablePath = options.dataDir, .frameSize = options.frameSize, .headless = !options.windowed};
    if (setup.writablePath.empty()) {
        setup.writablePath = std::filesystem::temp_directory_path() / "zelqorix-XXXXXX";
        if (!mkdtemp(setup.writablePath.data()))
            throw std::runtime_error("cannot make a temporary folder");
        temporaryFolder_ = Subscription([path = setup.writablePath] { std::filesystem::remove_all(path); });
    }
    if (!options.windowed) {
        setup.virtualTime = kStartTime;
        logRedirection_ = redirectLog([this](std::string_view line) { log.append(line).push_back('\n'); });
    }
    engine_ = std::make_unique<Engine>(setup);
    chance().seed(options.seed);
    urlOpener().launcher = [this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    };
}

// Members go in reverse order of declaration: the engine first, while its log redirection and
// folder are still held, then the redirection, then the folder.
Driver::~Driver() = default;

Scene& Driver::scene() {
    if (!director().runningScene()) {
        director().runScene(create<Scene>());
        director().finishFrame();
    }
    return *director().runningScene();
}

void Driver::advance(double seconds) {
    // Rounded to whole frames, but at least one: advance(0.3) runs 18, and advance(0.001) still
    // runs one.
    for (long frames = std::max(1L, std::lround(seconds / kFrame)); frames > 0; --frames) {
        engine_->step(kFrame);
        betweenFrames();
    }
}

bool Driver::waitUntil(const std::function<bool()>& done, double seconds) {
    using namespace std::chrono;
    constexpr milliseconds kPause(2);
    const auto deadline = steady_clock::now() + duration<double>(seconds);
    while (!done()) {
        // Looked at only after done() has said no, so even a limit of zero seconds gives the
        // condition one chance.
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kPause);
        // The engine moves by the 2 ms pause rather than by a whole frame, so that its time keeps
        // roughly to real time while a thread or socket works.
        engine_->step(duration<double>(kPause).count());
        betweenFrames();
    }
    return true;
}

Vec2 Driver::reach(const Node& node) const {
    // The centre first; then the edges, which is all that shows of an overlapped card or a mask.
    for (const float y : {0.5f, 0.9f, 0.1f}) {
        for (const float x : {0.5f, 0.1f, 0.9f, 0.02f}) {
            for (const Node* target :
                 input().targetsAt(node.toWorld({x * node.size().width, y * node.size().height}))) {
                // A node that takes no touches itself counts as reached when the target is its
                // ancestor or descendant, such as a label inside a button. A touch-enabled node
                // must be the target itself.
                const bool actsForIt = !node.touchEnabled() && (isWithin(&node, *target) || isWithin(target, node));
                if (node.shown() && (target == &node || actsForIt))
                    return node.toWorld({x * node.size().width, y * node.size().height});
            }
        }
    }
    throw std::runtime_error("no touch reaches \"" + node.name() + '"');
}

void Driver::tapAt(Vec2 world) {
    input().press(world);
    input().release(world);
    advance();
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    input().press(from);
    const long steps = std::max(1L, std::lround(seconds / kFrame));
    for (long step = 1; step <= steps; ++step) {
        // Over 0.2 seconds there are 12 moves, at 1/12, 2/12 and so on up to 12/12 of the way, so
        // the last one is at `to` before the release.
        input().move(mix(from, to, static_cast<float>(step) / steps));
        advance();
    }
    input().release(to);
    advance();
}

void Driver::type(std::string_view field, std::string_view text) {
    // Held weakly, as the tap and the typing run code that may remove the field; hence the check
    // before its mode is read.
    const Weak box(get<EditBox>(field));
    tap(*box);
    input().keyDown(Key::SelectAll);
    input().type(text);
    if (box && box->inputMode() == InputMode::MultiLine)
        box->endEditing();
    press(Key::Enter);
}

void Driver::press(Key key) {
    input().keyDown(key);
    input().keyUp(key);
    advance();
}

Node* Driver::frontmost(const std::function<bool(Node&)>& matches) const {
    Node* best = nullptr;
    if (Scene* running = director().runningScene())
        walk(*running, [&](Node& node) {
            // The walk goes from parent to child and through siblings in order, so a later match
            // replaces an earlier one, except that a hidden node never replaces a shown one. With
            // no shown match, the last hidden one is the result.
            if (matches(node) && (!best || node.shown() || !best->shown()))
                best = &node;
        });
    return best;
}

Node* Driver::findNode(std::string_view name) const {
    const std::string_view first = name.substr(0, name.find('/'));
    if (first.size() == name.size())
        return frontmost([&](Node& node) { return node.name() == name; });
    const std::string_view rest = name.substr(first.size() + 1);
    // For "a/b/c", `first` is "a" and `rest` is "b/c". Only an "a" that has "b/c" competes, so one
    // in front without it is passed over.
    const Node* start = frontmost([&](Node& node) { return node.name() == first && node.find(rest); });
    return start ? start->find(rest) : nullptr;
}

Node& Driver::getNode(std::string_view name) const {
    if (Node* node = findNode(name))
        return *node;
    throw std::runtime_error("the scene has no \"" + std::string(name) + '"');
}

bool Driver::shows(std::string_view name) const {
    const Node* node = findNode(name);
    return node && node->shown();
}

std::string Driver::text(std::string_view name) const {
    const Node& node = getNode(name);
    const auto* button = dynamic_cast<const Button*>(&node);
    // A node that is neither a button nor one of the kinds textOf() knows makes value() throw,
    // rather than pass for an empty text.
    return button ? button->text() : textOf(node).value();
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> shown;
    if (Scene* running = director().runningScene())
        walk(*running, [&](Node& node) {
            if (const auto text = textOf(node); text && !text->empty() && node.shown())
                shown.push_back(*text);
        });
    return shown;
}

void Driver::savePicture(const std::string& path) const {
    if (!(std::ofstream(path, std::ios::binary) << captureScreen().encode(Image::Format::Png)))
        throw std::runtime_error("cannot write " + path);
}

} // namespace zq
