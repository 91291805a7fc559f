#include "engine/ui/Label.h"

namespace zq {

Label::Label(std::string_view text, TextStyle style) : text_(text), style_(std::move(style)) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Label::setStyle(TextStyle style) {
    if (style == style_)
        return;
    style_ = std::move(style);
    layOut();
}

void Label::setTextColor(Color color) {
    TextStyle style = style_;
    style.color = color;
    setStyle(std::move(style));
}

void Label::setFontSize(float size) {
    TextStyle style = style_;
    style.fontSize = size;
    setStyle(std::move(style));
}

void Label::setOutline(Color color, float width) {
    TextStyle style = style_;
    style.outlineColor = color;
    style.outlineWidth = width;
    setStyle(std::move(style));
}

void Label::setSize(Size box) {
    if (std::exchange(box_, box) != box)
        layOut();
}

void Label::layOut() {
    block_ = TextBlock(text_, style_, box_);
    resize({box_.width > 0 ? box_.width : block_.size().width, box_.height > 0 ? box_.height : block_.size().height});
    invalidate();
}

} // namespace zq
