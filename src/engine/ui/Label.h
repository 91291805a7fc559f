#pragma once

#include "engine/gfx/Text.h"
#include "engine/scene/Node.h"

namespace zq {

/// Text. A label is as large as its text until `setSize` gives it a box; a box of height 0 grows with its lines.
class Label : public Node {
public:
    explicit Label(std::string_view text = {}, TextStyle style = {});

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);
    [[nodiscard]] const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setTextColor(Color color);
    void setFontSize(float size);
    /// A width of 0 removes the outline.
    void setOutline(Color color, float width);

    void setSize(Size box) override;
    /// What the text itself takes up inside the box.
    [[nodiscard]] Size textSize() const { return block_.size(); }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<Label>(*this); }
    void draw(const Canvas& canvas) const override { block_.draw(canvas, bounds()); }

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    Size box_;
    TextBlock block_;
};

} // namespace zq
