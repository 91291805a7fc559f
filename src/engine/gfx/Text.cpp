/*
 * Breaks a text into lines that suit a box, paints them into one picture and draws that. The
 * constructor does all the layout in design units, setting the type smaller or cutting the text
 * where needed. The picture is made at the first draw, in pixels of the canvas's density, and
 * again when that density changes. Painting and drawing must agree on the clear margin round the
 * text, since drawing subtracts it to find where the letters start.
 */
#include "engine/gfx/Text.h"

#include "engine/core/Utf8.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/Fonts.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fmt/core.h>

namespace zq {
namespace {

constexpr float kSmallestFontSize = 12;
constexpr std::string_view kEllipsis = "…";
constexpr float kMaxTextPixels = 8192;

float shareOf(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
}

/// The bytes of the longest start of `text` that is at most `maxWidth` wide; never less than one character.
std::size_t fittingBytes(std::string_view text, const TextStyle& style, float maxWidth) {
    // No line holds more than this, and measuring the rest of a long text for every line would be slow.
    constexpr float kBytesPerEm = 8;
    // At 22 units of type and a width of 220 this is 10 * 8 + 4 = 84 bytes. The 4 leaves room for
    // one UTF-8 character of any length even when the width is 0 or negative, as it can be once an
    // ellipsis has been subtracted.
    const auto bound = static_cast<std::size_t>(std::max(0.f, maxWidth) / style.fontSize * kBytesPerEm) + 4;
    const auto characters = utf8::characters(utf8::truncate(text, bound));
    if (characters.empty())
        return 0;
    const auto end = [&](std::string_view last) { return static_cast<std::size_t>(last.end() - text.begin()); };
    const auto fits = [&](std::string_view last) {
        return measureText(text.substr(0, end(last)), style).width <= maxWidth;
    };
    if (fits(characters.back()))
        return end(characters.back());
    // A binary search, which relies on longer starts being wider. The first character is left out
    // of it, so the result is at least that one, and a caller that breaks lines always moves on.
    return end(*(std::partition_point(characters.begin() + 1, characters.end(), fits) - 1));
}

/// The clear margin round the painted text, in pixels.
int marginFor(const TextStyle& style, Vec2 density) {
    return static_cast<int>(std::ceil((style.outlineWidth + 2) * std::max(density.x, density.y)));
}

/// Lays the text, whose shape is in the alpha of `text`, on a thickened copy of itself.
Image outlined(const Image& text, const TextStyle& style, float radius) {
    // The loops below write only alpha, so the outline's colour has to be set here.
    Image result(text.width(), text.height(), style.outlineColor.withAlpha(0));
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full up to the radius, then fading to 0 over one pixel. With a radius of 1.5, the
            // offset (1, 1) weighs 1, (2, 0) a half and (2, 2) nothing. Of overlapping copies the
            // strongest counts, not their sum.
            const float weight = std::clamp(radius + 1 - Vec2{1.f * dx, 1.f * dy}.length(), 0.f, 1.f);
            const int strength = static_cast<int>(weight * style.outlineColor.a);
            // Staying `reach` away from the borders keeps the shifted writes inside the image; the
            // margin round the text is at least that wide.
            for (int y = reach; strength > 0 && y < text.height() - reach; ++y) {
                const Color* from = &text.at(0, y);
                Color* to = &result.at(0, y + dy);
                for (int x = reach; x < text.width() - reach; ++x)
                    if (const int alpha = from[x].a * strength / 255; alpha > to[x + dx].a)
                        to[x + dx].a = static_cast<std::uint8_t>(alpha);
            }
        }
    }
    std::transform(text.data(), text.data() + text.width() * text.height(), result.data(), result.data(), blend);
    return result;
}

} // namespace

Size measureText(std::string_view line, const TextStyle& style) {
    return fonts().measure(line, {style.font, style.fontSize});
}

TextBlock::TextBlock(std::string_view text, TextStyle style, Size box) : style_(std::move(style)) {
    // The size is a divisor in `fittingBytes`, so it must not be 0.
    style_.fontSize = std::max(1.f, style_.fontSize);
    const auto tooLarge = [&] {
        if (style_.overflow == Overflow::Shrink && box.width > 0 && size_.width > box.width)
            return true;
        // A single line is never too tall, whatever the height of the box.
        return lines_.size() > 1 && box.height > 0 && size_.height > box.height;
    };
    breakLines(text, box.width);
    while (tooLarge() && style_.fontSize > kSmallestFontSize) {
        --style_.fontSize;
        breakLines(text, box.width);
    }
    if (!tooLarge())
        return;

    // Even the smallest type is too large: cut the text.
    std::string kept;
    // Whole lines only, but at least one: a height of 50 with lines of 14 leaves room for 3.
    const std::size_t room = box.height > 0 ? std::max(1.f, box.height / lineHeight_) : lines_.size();
    for (std::size_t i = 0; i < std::min(room, lines_.size()); ++i)
        kept += (i > 0 ? "\n" : "") + lines_[i].text;
    if (room < lines_.size())
        kept += kEllipsis;
    // Breaking again in this mode keeps one line for each one kept, and shortens those that are
    // still too wide or became so with the ellipsis.
    style_.overflow = Overflow::Ellipsis;
    breakLines(kept, box.width);
}

void TextBlock::breakLines(std::string_view text, float maxWidth) {
    lines_.clear();
    size_ = {};
    // The end of the text counts as a start too, so an empty text has one empty line and a closing
    // newline adds one. The height below relies on there being at least one line.
    for (std::size_t start = 0; start <= text.size();) {
        std::string_view rest = text.substr(start, text.find('\n', start) - start);
        const bool limited = maxWidth > 0 && style_.overflow != Overflow::Shrink;
        const std::size_t fitting = limited ? fittingBytes(rest, style_, maxWidth) : rest.size();
        Line line{std::string(rest), start};
        std::size_t used = rest.size() + 1;
        if (fitting < rest.size() && style_.overflow == Overflow::Ellipsis) {
            line.text.resize(fittingBytes(rest, style_, maxWidth - measureText(kEllipsis, style_).width));
            line.text += kEllipsis;
        } else if (fitting < rest.size()) {
            // The search includes the byte just after the fitting part: in "hello world" with 5
            // bytes fitting, the space at 5 is found, the line is "hello" and the next starts at
            // 6. A space at 0 would leave an empty line, so the text is then cut at the fitting
            // length instead.
            const std::size_t space = rest.rfind(' ', fitting);
            const bool atSpace = space != std::string_view::npos && space > 0;
            line.text.resize(atSpace ? space : fitting);
            used = line.text.size() + (atSpace ? 1 : 0);
        }
        line.width = measureText(line.text, style_).width;
        size_.width = std::max(size_.width, line.width);
        lines_.push_back(std::move(line));
        start += used;
    }
    const float fontHeight = measureText({}, style_).height;
    lineHeight_ = std::max(1.f, std::round(fontHeight * style_.lineSpacing));
    size_.height = fontHeight + lineHeight_ * (lines_.size() - 1);
}

Rect TextBlock::placeIn(const Rect& box) const {
    // The share of the free height above the text. As y points up, a text 40 high at the top of a
    // box 100 high stands at y 60.
    const float above = style_.valign == VAlign::Top ? 0 : style_.valign == VAlign::Center ? 0.5f : 1;
    return {box.x + (box.width - size_.width) * shareOf(style_.align),
            box.y + (box.height - size_.height) * (1 - above), size_.width, size_.height};
}

void TextBlock::paint(Vec2 density) const {
    // Everything that the picture depends on.
    std::string key =
        fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", style_.font, style_.fontSize,
                    std::bit_cast<std::uint32_t>(style_.color), std::bit_cast<std::uint32_t>(style_.outlineColor),
                    style_.outlineWidth, static_cast<int>(style_.align), static_cast<int>(style_.valign),
                    static_cast<int>(style_.overflow), style_.lineSpacing, density.x, density.y, size_.width,
                    size_.height, lineHeight_, lines_.size(), density == Vec2{1, 1});
    // A line's offset is left out, as it does not change the picture.
    for (const Line& line : lines_)
        key += fmt::format("|{}|{}", line.width, line.text);
    painted_ = fonts().painted(key, [&] { return paintPicture(density); });
    paintedFor_ = density;
}

Frame TextBlock::paintPicture(Vec2 density) const {
    const Fonts::Face face{style_.font, style_.fontSize, density};
    const int margin = marginFor(style_, density);
    // Lines are measured again at the real density, since letters set in pixels need not be an
    // exact multiple of their design width.
    std::vector<float> widths;
    for (const Line& line : lines_)
        widths.push_back(density == Vec2{1, 1} ? line.width : fonts().measure(line.text, face).width);
    const float width = std::min(std::ranges::max(widths), kMaxTextPixels);
    const float height = std::min(std::ceil(size_.height * density.y), kMaxTextPixels);

    Image image(static_cast<int>(width) + 2 * margin, static_cast<int>(height) + 2 * margin, style_.color.withAlpha(0));
    for (std::size_t i = 0; i < lines_.size(); ++i)
        fonts().paint(image, margin + static_cast<int>(std::max(0.f, width - widths[i]) * shareOf(style_.align)),
                      margin + static_cast<int>(i * lineHeight_ * density.y), lines_[i].text, face);
    if (style_.outlineWidth > 0)
        image = outlined(image, style_, style_.outlineWidth * std::min(density.x, density.y));
    return Frame::of(std::move(image));
}

void TextBlock::draw(const Canvas& canvas, const Rect& box) const {
    const Rect place = placeIn(box);
    // This also stops a block without lines, for which `paintPicture` would have no widest line to
    // find.
    if (place.empty() || !canvas.toPixels.apply(place).intersects(canvas.clip))
        return;
    const Vec2 density = canvas.density;
    if (paintedFor_ != density)
        paint(density);
    // One pixel of the picture per pixel of the window keeps the text sharp.
    const float margin = marginFor(style_, density);
    const Size size{painted_.size().width / density.x, painted_.size().height / density.y};
    // The painted text may differ a little in width from the layout; the difference is shared out
    // by the alignment. With a place 100 wide, density 2, margin 7 and a picture 208 pixels wide,
    // the text is 104 - 7 = 97, so centred text moves right by 1.5.
    const float slack = place.width - (size.width - 2 * margin / density.x);
    const Rect target{place.x + slack * shareOf(style_.align) - margin / density.x,
                      place.top() + margin / density.y - size.height, size.width, size.height};
    // The picture is painted without the colour's own opacity. Applying it here fades letters and
    // outline as one, so the outline does not show through the letters.
    canvas.tinted(kWhite.withAlpha(style_.color.a)).draw(painted_, target);
}

} // namespace zq
