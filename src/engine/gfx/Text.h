#pragma once

#include "engine/gfx/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace zq {

struct Canvas;

inline constexpr auto kRegularFont = "fonts/regular.otf";
inline constexpr auto kSemiboldFont = "fonts/semibold.otf";
inline constexpr auto kBoldFont = "fonts/bold.otf";

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// What becomes of a text that is too wide for its box.
enum class Overflow { Wrap, Shrink, Ellipsis };

struct TextStyle {
    std::string font = kRegularFont;
    float fontSize = 22;
    Color color = Color::rgb(0xFFF6E0);
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    Align align = Align::Center;
    VAlign valign = VAlign::Center;
    Overflow overflow = Overflow::Wrap;
    float lineSpacing = 1;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// The size of one line of text.
[[nodiscard]] Size measureText(std::string_view line, const TextStyle& style);

/// A text broken into lines, and its picture once it has been drawn.
class TextBlock {
public:
    struct Line {
        std::string text;
        /// Where the line starts in the whole text, in bytes.
        std::size_t offset = 0;
        float width = 0;
    };

    TextBlock() = default;
    /// A `box` side of 0 sets no limit. Wrapped text that is too tall for its box is set smaller until it fits.
    TextBlock(std::string_view text, TextStyle style, Size box = {});

    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    [[nodiscard]] float lineHeight() const { return lineHeight_; }
    /// Where the text stands when it is aligned in `box`.
    [[nodiscard]] Rect placeIn(const Rect& box) const;
    void draw(const Canvas& canvas, const Rect& box) const;

private:
    void breakLines(std::string_view text, float maxWidth);
    void paint(Vec2 density) const;
    [[nodiscard]] Frame paintPicture(Vec2 density) const;

    TextStyle style_;
    std::vector<Line> lines_;
    float lineHeight_ = 0;
    Size size_;
    mutable Frame painted_;
    mutable Vec2 paintedFor_;
};

} // namespace zq
