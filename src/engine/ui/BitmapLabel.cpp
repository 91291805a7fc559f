/*
 * Sets a line of text in pictures cut from one texture. setFont() reads the JSON description into
 * a new Font and then calls setText(), which turns the characters into placed frames and sets the
 * node's size; draw() only paints that list. setText() needs font_, so the constructor goes
 * through setFont().
 */
#include "engine/ui/BitmapLabel.h"

#include "engine/core/Json.h"
#include "engine/core/Missing.h"
#include "engine/core/Utf8.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"

namespace zq {

struct BitmapLabel::Font {
    struct Glyph {
        Frame frame;
        float advance;
    };

    std::string file;
    float height = 0;
    std::map<std::string, Glyph, std::less<>> glyphs;
};

BitmapLabel::BitmapLabel(std::string_view fontFile, std::string_view text) : text_(text) {
    setAnchor({0.5f, 0.5f});
    setFont(fontFile);
}

void BitmapLabel::setFont(std::string_view fontFile) {
    // A failed read becomes empty text and a failed parse an empty Json, so font_ is set in any
    // case, if perhaps without glyphs.
    const Json description = parseJson(files().read(fontFile).value_or("")).value_or(Json());
    Font font{std::string(fontFile), jsonField<float>(description, "height").value_or(0)};
    if (const auto texture = jsonField<std::string>(description, "texture")) {
        const Frame sheet = textures().frame(*texture);
        for (const auto& [character, glyph] : jsonMember(description, "glyphs").items()) {
            const auto number = [&glyph = glyph](std::size_t i) { return jsonAs<float>(glyph[i]).value_or(0); };
            // An entry holds the four numbers of its part of the sheet and then its advance; one
            // of another shape is left out, and setText() reports its character as missing.
            if (glyph.is_array() && glyph.size() == 5)
                font.glyphs[character] = {sheet.part({number(0), number(1), number(2), number(3)}), number(4)};
        }
    } else {
        reportMissing("font", fontFile);
    }
    font_ = std::make_shared<const Font>(std::move(font));
    // The copy keeps the argument from pointing into text_, which setText() assigns to.
    setText(std::string(text_));
}

void BitmapLabel::setText(std::string_view text) {
    text_ = text;
    glyphs_.clear();
    float pen = 0;
    for (const std::string_view character : utf8::characters(text_)) {
        const auto found = font_->glyphs.find(character);
        if (found == font_->glyphs.end()) {
            reportMissing("glyph", std::string(character) + " of " + font_->file);
            continue;
        }
        // With an advance of 16 and a picture 20 wide, x is pen - 2, which leaves 2 over on either
        // side.
        const auto& [frame, advance] = found->second;
        // A picture wider than its advance (an outline, a glow) overlaps both neighbours alike.
        glyphs_.push_back({frame, pen + (advance - frame.size().width) / 2});
        pen += advance;
    }
    // The width is the sum of the advances, so a character without a glyph takes no room.
    setSize({pen, font_->height});
    invalidate();
}

void BitmapLabel::draw(const Canvas& canvas) const {
    for (const auto& [frame, x] : glyphs_)
        canvas.draw(frame, {x, (size().height - frame.size().height) / 2, frame.size().width, frame.size().height});
}

} // namespace zq
