/*
 * Shows text as a row of glyph pictures: a font supplies the frames, and the label keeps its own
 * list of placed ones to draw.
 */
#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace zq {

/// One line set in the pictures of a `.fnt` font.
class BitmapLabel : public Node {
public:
    explicit BitmapLabel(std::string_view fontFile, std::string_view text = {});

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setFont(std::string_view fontFile);

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<BitmapLabel>(*this); }
    void draw(const Canvas& canvas) const override;

private:
    struct Font;
    struct PlacedGlyph {
        Frame frame;
        // Left edge of the picture within the label; negative when a wide first glyph overhangs.
        float x;
    };

    // Immutable, so copies of a label can share it.
    std::shared_ptr<const Font> font_;
    std::string text_;
    std::vector<PlacedGlyph> glyphs_;
};

} // namespace zq
