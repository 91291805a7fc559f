/*
 * Writes developers' text over the running scene in two ways: one label that grows with each
 * message, and 22 separate lines used as a ring. The labels belong to the scene and are found
 * again by name, so a new scene starts without them, while the line counter is shared by all
 * scenes and goes on from where it was. showMsgAckOnPhone only turns a command into text and hands
 * it to showMsgOnPhone later.
 */
#include "app/global/ui/DebugText.h"

#include "app/global/Config.h"
#include "app/global/Errands.h"
#include "app/msg/Cmd.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "host/NativeBridge.h"

#include <fmt/core.h>

namespace zq {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr int kLineCount = 22;

/// The line written last, from 1.
constinit Service<int> g_lastLine;

// Lines run from 1 to 22: after 5 comes 6, and after 22 comes 22 % 22 + 1 = 1.
int lineAfter(int line) {
    return line % kLineCount + 1;
}

std::string lineName(int line) {
    return fmt::format("timelabel00{}", line);
}

Label& addDebugText(Scene& scene, std::string_view name) {
    const TextStyle style{.fontSize = 25, .color = kRed, .align = Align::Left, .valign = VAlign::Top};
    auto& label = scene.addChild(create<Label>("", style), 500);
    label.setName(name);
    label.setPosition(scene.size().center());
    label.setSize({scene.size().width * 2 / 3, scene.size().height * 2 / 3});
    label.setOpacity(128);
    return label;
}

Label& addLine(Scene& scene, int line) {
    const TextStyle style{.fontSize = 22, .color = kRed, .outlineColor = {38, 132, 69}, .outlineWidth = 1};
    auto& label = scene.addChild(create<Label>("", style), 999999);
    label.setName(lineName(line));
    label.setAnchor({0, 0.5});
    label.setPosition({10, 0.98f * scene.size().height - 30.0f * static_cast<float>(line)});
    return label;
}

} // namespace

void setDebugText(std::string_view message) {
    constexpr auto kName = "G_DEBUG_TEXT";

    Scene* scene = director().runningScene();
    const bool wanted = targetPlatform() == TargetPlatform::Windows || g_config->G_OPEN_DEBUG_TEXT;
    if (!wanted || !scene || message.empty())
        return;
    auto* existing = scene->child<Label>(kName);
    Label& label = existing ? *existing : addDebugText(*scene, kName);
    // The former text is kept whole below the new message, so the label grows for as long as its
    // scene lives.
    label.setText(fmt::format("{}\n{}", message, label.text()));
}

void showMsgOnPhone(std::string_view text) {
    int& line = services().require(g_lastLine);
    // The counter moves on even when no scene is running, so such a message leaves its line
    // unwritten.
    line = lineAfter(line);
    Scene* scene = director().runningScene();
    if (!scene)
        return;
    // A gap marks the newest line.
    for (const int next : {lineAfter(line), lineAfter(lineAfter(line))})
        if (auto* label = scene->child<Label>(lineName(next)))
            label->setText("");
    auto* existing = scene->child<Label>(lineName(line));
    (existing ? *existing : addLine(*scene, line)).setText(fmt::format("[ {} ]", text));
}

void showMsgAckOnPhone(Cmd cmd) {
    if (cmd == Cmd::MSG_HEART_BEATING || cmd == Cmd::MSG_HEART_BEATING_ACK)
        return;
    // The key is looked up now and captured by value; only the drawing waits. A command without a
    // key still uses up a line, shown as empty brackets.
    runLater(0, [key = cmdKey(cmd)] { showMsgOnPhone(key ? fmt::format("msg_definitions.{}", *key) : ""); });
}

} // namespace zq
