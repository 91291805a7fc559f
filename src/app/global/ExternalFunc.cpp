#include "app/global/ExternalFunc.h"

#include "app/global/EventMgr.h"
#include "engine/core/Utf8.h"
#include "engine/gfx/Text.h"
#include "engine/scene/Director.h"
#include "engine/ui/Panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zq {
namespace {

constexpr std::string_view kSelectMask = "cd_selectMask";
constexpr int kSelectMaskZ = 100;
constexpr float kSelectMaskSlice = 10;

constinit Service<std::map<std::string, FontConfig>> g_fontConfigs;

float widthOf(std::string_view character, const FontConfig& sizes) {
    const auto lead = static_cast<unsigned char>(character.front());
    if (lead > 128)
        return sizes.cnSize.width;
    if (lead >= 'A' && lead <= 'Z')
        return sizes.upperEnSize.width;
    if (lead >= 'a' && lead <= 'z')
        return sizes.lowerEnSize.width;
    return lead == ' ' ? sizes.spSize.width : sizes.numSize.width;
}

struct StagedNode {
    Weak<Node> node;
    int globalZ = 0;
};

// In drawing order; unlike a draw list it has the hidden nodes too, which still listen.
void collectNodes(Node& node, int parentGlobalZ, std::vector<StagedNode>& nodes) {
    const int globalZ = node.globalZ() != 0 ? node.globalZ() : parentGlobalZ;
    const auto children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child)
        collectNodes(**child, globalZ, nodes);
    nodes.push_back({node, globalZ});
    for (; child != children.end(); ++child)
        collectNodes(**child, globalZ, nodes);
}

std::vector<StagedNode> stageFrontToBack() {
    std::vector<StagedNode> nodes;
    if (Scene* scene = director().stagedScene())
        collectNodes(*scene, 0, nodes);
    std::ranges::stable_sort(nodes, {}, &StagedNode::globalZ);
    std::ranges::reverse(nodes);
    return nodes;
}

using NodeCallbacks = std::multimap<const Node*, std::shared_ptr<CustomEventCallback>>;

/// The nodes that listen for one event. They own it together, so it leaves the dispatcher with the last of them.
struct Audience {
    NodeCallbacks callbacks;
    Subscription source;
};

constinit Service<std::map<std::string, std::weak_ptr<Audience>>> g_audiences;

// Works on a copy: a callback may add a listener or remove a node.
void deliver(NodeCallbacks callbacks, std::string_view eventName, const std::any& data) {
    for (const StagedNode& staged : stageFrontToBack())
        for (auto [entry, end] = callbacks.equal_range(staged.node.get()); entry != end && staged.node; ++entry)
            (*entry->second)(eventName, data);
}

std::shared_ptr<Audience> audienceOf(const std::string& eventName) {
    auto& known = services().require(g_audiences)[eventName];
    if (auto audience = known.lock())
        return audience;
    auto audience = std::make_shared<Audience>();
    audience->source = events().listen(eventName, [&callbacks = audience->callbacks, eventName](const std::any& data) {
        deliver(callbacks, eventName, data);
    });
    known = audience;
    return audience;
}

void showSelectMask(Node& card, bool selected) {
    if (Node* mask = card.child(kSelectMask)) {
        mask->setVisible(selected);
    } else if (selected) {
        auto& panel =
            card.addChild(create<Panel>(Skin::image("noplist/mask.png", kSelectMaskSlice), card.size()), kSelectMaskZ);
        panel.setName(kSelectMask);
        panel.setAnchor({});
    }
}

} // namespace

FontConfig getFontConfig(std::string_view fontFile, float size) {
    const auto [entry, isNew] = services().require(g_fontConfigs).try_emplace(fmt::format("{}-{}", fontFile, size));
    if (isNew) {
        const TextStyle style{.font = std::string(fontFile), .fontSize = size};
        const auto sizeOf = [&](std::string_view character) { return TextBlock(character, style).size(); };
        entry->second = {sizeOf("A"), sizeOf("网"), sizeOf("a"), sizeOf("2"), sizeOf("*")};
    }
    return entry->second;
}

std::string stringLineFeed(std::string_view text, const FontConfig& sizes, float maxWidth) {
    if (maxWidth <= 0)
        return std::string(text);
    std::string result;
    float lineWidth = 0;
    for (const std::string_view character : utf8::characters(text)) {
        const float width = widthOf(character, sizes);
        if (lineWidth + width > maxWidth) {
            result += '\n';
            lineWidth = 0;
        }
        lineWidth += width;
        result += character;
    }
    return result;
}

std::string lineFeedStr(std::string_view text, float maxWidth, std::string_view fontFile, float size) {
    return stringLineFeed(text, getFontConfig(fontFile, size), maxWidth);
}

void addCustomEventListener(Node& node, std::string_view eventName, CustomEventCallback callback) {
    if (!callback)
        return;
    const auto audience = audienceOf(std::string(eventName));
    const auto entry = audience->callbacks.emplace(&node, std::make_shared<CustomEventCallback>(std::move(callback)));
    node.hold(Subscription([audience, entry] { audience->callbacks.erase(entry); }));
}

void sendCustomEvent(std::string_view eventName, const std::any& data) {
    events().dispatch(eventName, data);
}

void addHandCardSelectListener(Node& node) {
    addCustomEventListener(node, EventType::HAND_CARD_SELECT.name, [&node](std::string_view, const std::any& data) {
        const auto* selection = std::any_cast<HandCardSelection>(&data);
        showSelectMask(node, selection && selection->cardValue == node.tag());
    });
}

void sendHandCardSelectEvt(int cardValue) {
    sendCustomEvent(EventType::HAND_CARD_SELECT.name, HandCardSelection{cardValue});
}

bool isGPSOn(GpsPosition position) {
    return position.px + position.py > 0.1;
}

bool isTowGpsOk(GpsPosition first, GpsPosition second) {
    return isGPSOn(first) && isGPSOn(second);
}

int getGPSDisTance(GpsPosition first, GpsPosition second) {
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180; };
    const auto haversine = [&](double degrees) { return std::pow(std::sin(radians(degrees) / 2), 2); };
    const double sum = haversine(first.px - second.px) +
                       std::cos(radians(first.px)) * std::cos(radians(second.px)) * haversine(first.py - second.py);
    // Rounding can carry the sum just out of range, where the root or the arc sine has no value.
    const double kilometres = 2 * std::asin(std::sqrt(std::clamp(sum, 0.0, 1.0))) * EARTH_RADIUS;
    return static_cast<int>(kilometres * 1000);
}

std::string formatDistanceNum(std::optional<int> metres) {
    if (!metres)
        return {};
    return *metres < 10000 ? fmt::format("{}m", *metres) : fmt::format("{}km", *metres / 1000);
}

} // namespace zq
