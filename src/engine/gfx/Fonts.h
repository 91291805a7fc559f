#pragma once

#include "engine/gfx/Image.h"
#include "engine/gfx/Texture.h"

#include <functional>
#include <map>
#include <memory>

namespace zq {

class Files;

/// Measures and rasterises single lines. What a font lacks is taken from the first fallback font that has it.
class Fonts {
public:
    /// A font file at a size in design units, for a screen of so many pixels per unit.
    struct Face {
        std::string_view file;
        float size;
        Vec2 density{1, 1};
    };

    explicit Fonts(Files& files);
    ~Fonts();

    /// In pixels.
    [[nodiscard]] Size measure(std::string_view line, const Face& face);
    /// Adds the line's coverage to the alpha of `target`, with its upper left corner at (x, y).
    void paint(Image& target, int x, int y, std::string_view line, const Face& face);
    /// The picture of a painted text that something still shows, by a key that says all that went into it, so that
    /// equal texts share one picture; `paint` makes it when there is none.
    [[nodiscard]] Frame painted(const std::string& key, const std::function<Frame()>& paint);
    void clear();

private:
    struct Font;
    struct Run {
        Font* font;
        std::string text;
    };

    Font* open(const Face& face);
    Font* fallbackFor(char32_t code, const Face& face);
    std::vector<Run> splitIntoRuns(std::string_view line, const Face& face);

    Files& files_;
    std::map<std::string, std::unique_ptr<Font>> open_;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> painted_;
};

Fonts& fonts();

} // namespace zq
