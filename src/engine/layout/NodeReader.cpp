/*
 * Creates nodes from JSON descriptions. `readChildren` picks a reader by the "type" key, lets it
 * create the node with the keys of its kind, applies the keys that all nodes share, adds the node
 * to its parent and then descends into its own children. The small helpers above the readers turn
 * JSON values into colours, sizes, skins and text styles. Wrong types and unknown words throw, and
 * nothing here catches them, so the error reaches whoever started the build.
 */
#include "engine/layout/NodeReader.h"

#include "engine/core/Json.h"
#include "engine/gfx/TextureCache.h"
#include "engine/layout/Layout.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Gauges.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widgets.h"

namespace zq {
namespace {

// An array without a length: each table takes its length from its initialiser, and `lookUp`
// deduces it.
template <class T>
using Words = std::pair<std::string_view, T>[];

constexpr Words<Align> kAligns{{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
constexpr Words<VAlign> kVAligns{{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}};
constexpr Words<Overflow> kOverflows{
    {"wrap", Overflow::Wrap}, {"shrink", Overflow::Shrink}, {"ellipsis", Overflow::Ellipsis}};
constexpr Words<Direction> kDirections{{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}};
constexpr Words<InputMode> kInputModes{{"singleLine", InputMode::SingleLine}, {"multiLine", InputMode::MultiLine},
                                       {"numeric", InputMode::Numeric},       {"decimal", InputMode::Decimal},
                                       {"phone", InputMode::Phone},           {"email", InputMode::Email}};

// The fallback serves for an absent key; a key that holds something other than a string throws.
std::string text(const Json& node, const char* key, const char* otherwise = "") {
    return node.value(key, otherwise);
}

// A single number counts for both axes, so 0.5 equals [0.5, 0.5].
Vec2 pair(const Json& value) {
    return value.is_array() ? Vec2{value.at(0), value.at(1)} : Vec2{value, value};
}

Size sizeOf(const Json& value) {
    return {pair(value).x, pair(value).y};
}

// Takes "#RRGGBB" or "#RRGGBBAA". For "#FF800080" the text is longer than 7, so the upper 24 bits,
// FF8000, are the colour and the last byte, 0x80, is an alpha of 128. Text without hexadecimal
// digits after the first character throws.
Color color(const Json& value) {
    const std::string hex = value;
    const auto bits = static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16));
    return hex.size() > 7 ? Color::rgb(bits >> 8).withAlpha(bits & 0xFF) : Color::rgb(bits);
}

Color color(const Json& node, const char* key, Color otherwise) {
    return node.contains(key) ? color(node[key]) : otherwise;
}

// Null gives an empty gradient, one colour a plain fill, and an array its first two colours.
Gradient gradient(const Json& value) {
    if (value.is_null())
        return {};
    return value.is_array() ? Gradient{color(value.at(0)), color(value.at(1))} : Gradient{color(value)};
}

/// 48, "50%" or "100%-48", as a ratio and an offset.
std::pair<float, float> measure(const Json& value) {
    if (value.is_number())
        return {0, value};
    const std::string formula = value;
    // What follows the percent sign: "-48" for "100%-48", which gives the ratio 1 and the offset
    // -48, and nothing for "50%". `stof` on the whole formula stops at the sign by itself.
    const std::string offset = formula.substr(formula.find('%') + 1);
    return {std::stof(formula) / 100, offset.empty() ? 0 : std::stof(offset)};
}

// Each axis is measured on its own: ["50%", 10] gives the ratio {0.5, 0} and the offset {0, 10}.
Relative relative(const Json& value) {
    const auto [ratioX, offsetX] = measure(value.at(0));
    const auto [ratioY, offsetY] = measure(value.at(1));
    return {{ratioX, ratioY}, {offsetX, offsetY}};
}

// The form of the value decides: nothing gives an empty skin, a string a plain image, an object
// without "image" a drawn box, and one with it a picture that may be sliced.
Skin skin(const Json& node, const char* key = "skin") {
    const Json& value = jsonMember(node, key);
    if (value.is_null())
        return {};
    if (value.is_string())
        return Skin::image(value.get<std::string>());
    if (!value.contains("image")) {
        // A border without a width is 1 wide; without a border the width defaults to 0.
        const bool bordered = !jsonMember(value, "border").is_null();
        return Box{gradient(jsonMember(value, "fill")),
                   value.value("radius", 0.f),
                   gradient(jsonMember(value, "border")),
                   value.value("borderWidth", bordered ? 1.f : 0.f),
                   value.value("gloss", 0.f),
                   value.value("shadow", 0.f)};
    }
    const Json& slice = jsonMember(value, "slice");
    // One number serves for all four edges, an array must hold four, and without "slice" they are
    // 0.
    const auto edge = [&](std::size_t i) {
        return slice.is_null() ? 0 : (slice.is_array() ? slice.at(i) : slice).get<float>();
    };
    return Picture{
        textures().frame(text(value, "image")), {edge(0), edge(1), edge(2), edge(3)}, value.value("cover", false)};
}

// Changes just what the description names and keeps the rest of the given style, so callers pass a
// widget's present style to preserve its defaults.
TextStyle textStyle(const Json& node, TextStyle style) {
    if (const std::string font = text(node, "font"); !font.empty())
        style.font = font.find('.') == std::string::npos ? "fonts/" + font + ".otf" : font;
    style.fontSize = node.value("fontSize", style.fontSize);
    style.color = color(node, "textColor", style.color);
    style.lineSpacing = node.value("lineSpacing", style.lineSpacing);
    // An outline is [colour, width]; any other form is ignored.
    if (const Json& outline = jsonMember(node, "outline"); outline.is_array()) {
        style.outlineColor = color(outline.at(0));
        style.outlineWidth = outline.at(1);
    }
    if (node.contains("align"))
        style.align = lookUp(kAligns, text(node, "align"));
    if (node.contains("valign"))
        style.valign = lookUp(kVAligns, text(node, "valign"));
    if (node.contains("overflow"))
        style.overflow = lookUp(kOverflows, text(node, "overflow"));
    return style;
}

using NodePtr = std::unique_ptr<Node>;

NodePtr readSprite(const Json& node) {
    // Without an image the sprite is created empty rather than with an empty file name.
    auto sprite = text(node, "image").empty() ? create<Sprite>() : create<Sprite>(text(node, "image"));
    sprite->setFlipX(node.value("flipX", false));
    return sprite;
}

NodePtr readButton(const Json& node) {
    auto button = create<Button>(skin(node));
    button->setPressedSkin(skin(node, "pressedSkin"));
    button->setDisabledSkin(skin(node, "disabledSkin"));
    button->setPressedZoom(node.value("zoom", true));
    // A button that has neither key leaves its title untouched.
    if (node.contains("text") || node.contains("fontSize")) {
        button->title().setStyle(textStyle(node, button->title().style()));
        button->setText(text(node, "text"));
    }
    // Set for every button, and after the title's style, so the two states get their colours here
    // even when the description names none.
    button->setTextColors(color(node, "textColor", TextStyle{}.color),
                          color(node, "disabledTextColor", Button::kDisabledText));
    button->setEnabled(node.value("enabled", true));
    return button;
}

NodePtr readCheckBox(const Json& node) {
    auto box = create<CheckBox>(skin(node), skin(node, "checkedSkin"));
    box->setChecked(node.value("checked", false));
    return box;
}

// Gauges share the "percent" key. Taking ownership and giving it back as a plain node lets a
// reader end with this call.
NodePtr withPercent(std::unique_ptr<Gauge> gauge, const Json& node) {
    gauge->setPercent(node.value("percent", 0.f));
    return gauge;
}

NodePtr readSlider(const Json& node) {
    // The look starts with its own defaults, which stay where the description is silent.
    Slider::Look look{skin(node), skin(node, "fillSkin"), skin(node, "knobSkin")};
    look.trackHeight = node.value("trackHeight", look.trackHeight);
    if (node.contains("knobSize"))
        look.knobSize = sizeOf(node["knobSize"]);
    return withPercent(create<Slider>(look), node);
}

NodePtr readRadialTimer(const Json& node) {
    auto timer = create<RadialTimer>(text(node, "image"));
    timer->setReverse(node.value("reverse", false));
    return withPercent(std::move(timer), node);
}

template <class View>
NodePtr readScrollView(const Json& node) {
    auto view = create<View>(lookUp(kDirections, text(node, "direction", "vertical")));
    view->setSkin(skin(node));
    view->setScrollBarVisible(node.value("scrollBar", true));
    // The branch for the other view is not compiled, so each type needs just the setter that
    // belongs to it.
    if constexpr (std::is_same_v<View, ListView>)
        view->setGap(node.value("gap", 0.f));
    else if (node.contains("innerSize"))
        view->setInnerSize(sizeOf(node["innerSize"]));
    return view;
}

NodePtr readEditBox(const Json& node) {
    auto box = create<EditBox>();
    box->setSkins(skin(node), skin(node, "focusSkin"));
    box->setStyle(textStyle(node, box->style()));
    box->setInputMode(lookUp(kInputModes, text(node, "inputMode", "singleLine")));
    box->setMaxLength(node.value("maxLength", 0));
    box->setPassword(node.value("password", false));
    if (node.contains("padding"))
        box->setPadding(node["padding"]);
    if (node.contains("placeholderColor"))
        box->setPlaceholderColor(color(node["placeholderColor"]));
    // The texts come after the input mode, the length limit and the password flag, so these are
    // already in force when text arrives.
    box->setPlaceholder(text(node, "placeholder"));
    box->setText(text(node, "text"));
    return box;
}

NodePtr readSkeleton(const Json& node) {
    auto skeleton = create<Skeleton>(text(node, "file"));
    // The clip loops until something else is played; an unknown name is reported by `queue` and
    // does not throw.
    if (node.contains("play"))
        skeleton->play(text(node, "play"), Play::Loop);
    return skeleton;
}

// The values are plain function pointers, so a lambda here must capture nothing and return exactly
// `NodePtr`; hence the spelled-out return type where `create` gives a more special pointer. A new
// node type needs an entry here to be usable in a description.
constexpr Words<NodePtr (*)(const Json&)> kReaders{
    {"node", [](const Json&) { return create<Node>(); }},
    {"panel", [](const Json& node) -> NodePtr { return create<Panel>(skin(node)); }},
    {"sprite", readSprite},
    {"label", [](const Json& node) -> NodePtr { return create<Label>(text(node, "text"), textStyle(node, {})); }},
    {"bitmapLabel",
     [](const Json& node) -> NodePtr { return create<BitmapLabel>(text(node, "file"), text(node, "text")); }},
    {"button", readButton},
    {"checkBox", readCheckBox},
    {"slider", readSlider},
    {"progressBar",
     [](const Json& node) { return withPercent(create<ProgressBar>(skin(node), skin(node, "fillSkin")), node); }},
    {"radialTimer", readRadialTimer},
    {"scrollView", readScrollView<ScrollView>},
    {"listView", readScrollView<ListView>},
    {"editBox", readEditBox},
    {"skeleton", readSkeleton},
};

// Anchor, position, size, scale and clipping are touched only when their keys are present, so what
// the caller or the reader has set before survives. Name, rotation, depth, colour, opacity and
// visibility are set in any case, to a default if need be.
void readCommonKeys(Node& node, const Json& keys) {
    node.setName(text(keys, "name"));
    node.setTag(keys.value("tag", node.tag()));
    if (keys.contains("anchor"))
        node.setAnchor(pair(keys["anchor"]));
    if (keys.contains("pos"))
        node.setRelativePosition(relative(keys["pos"]));
    if (keys.contains("size")) {
        const Relative size = relative(keys["size"]);
        // Without a percentage the size is fixed: [200, 80] is set directly, while ["100%", 80]
        // keeps its width tied to the parent.
        size.ratio == Vec2{} ? node.setSize({size.offset.x, size.offset.y}) : node.setRelativeSize(size);
    }
    if (keys.contains("scale"))
        node.setScale(pair(keys["scale"]));
    if (keys.contains("clip"))
        node.setClipping(keys["clip"]);
    node.setRotation(keys.value("rotation", 0.f));
    node.setZ(keys.value("z", 0));
    const Color tint = color(keys, "color", kWhite);
    node.setColor(tint);
    // The alpha of the tint serves as opacity unless "opacity" is given: "#FF000080" alone gives
    // 128.
    node.setOpacity(keys.value("opacity", int{tint.a}));
    node.setVisible(keys.value("visible", true));
    // The default is the node's present state, since widgets differ in whether they take touches.
    node.setTouchEnabled(keys.value("touch", node.touchEnabled()));
}

} // namespace

void readRoot(Panel& node, const Json& description) {
    node.setSkin(skin(description));
    readCommonKeys(node, description);
    readChildren(node, jsonMember(description, "children"));
}

void readChildren(Node& parent, const Json& descriptions) {
    for (const Json& description : descriptions) {
        NodePtr node = lookUp(kReaders, text(description, "type", "node"))(description);
        // Children stand centred in their parent by default. This comes before the common keys, so
        // that "anchor" and "pos" can replace it.
        node->setAnchor({0.5f, 0.5f});
        node->setRelativePosition({.ratio = {0.5f, 0.5f}});
        readCommonKeys(*node, description);
        // Added before its children are, so that they are laid out once, for its real size.
        readChildren(parent.content().addChild(std::move(node)), jsonMember(description, "children"));
    }
    // Done once all the entries are in, as the start of the list depends on them.
    if (auto* list = dynamic_cast<ListView*>(&parent))
        list->jumpToStart();
}

} // namespace zq
