/*
 * Turns single lines of text into widths and alpha coverage by way of SDL_ttf. `measure` and
 * `paint` both have `splitIntoRuns` cut the line into runs of one font each, which opens fonts
 * through `open` and `fallbackFor` as they are needed. The opened fonts stay in `open_` until
 * `clear`, and runs point into it, so nothing may clear it while runs are in use. `painted` is a
 * separate index of finished pictures, which it does not keep alive.
 */
#include "engine/gfx/Fonts.h"

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/core/Utf8.h"
#include "engine/gfx/Sdl.h"
#include "engine/io/Files.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace zq {
namespace {

struct Fallback {
    const char* file;
    /// An ISO 15924 code, for the scripts whose letters join or reorder.
    const char* script;
};

/// Tried in order for what the face lacks: Chinese, then Hindi and Marathi.
constexpr std::array kFallbacks{Fallback{"fonts/fallback.ttf", nullptr}, Fallback{"fonts/devanagari.ttf", "Deva"}};
// Times the pixels per unit, this gives the resolution at which one point is one design unit: at
// 1.5 pixels per unit, 108 dots per inch, and size 20 is 30 pixels.
constexpr float kPointsPerInch = 72;

/// Resizing the window asks for every face anew at each step.
constexpr std::size_t kMaxOpenFonts = 96;

} // namespace

struct Fonts::Font {
    std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>> handle;

    [[nodiscard]] bool has(char32_t code) const { return TTF_GlyphIsProvided32(handle.get(), code) != 0; }
    [[nodiscard]] int widthOf(const std::string& text) const {
        int width = 0;
        TTF_SizeUTF8(handle.get(), text.c_str(), &width, nullptr);
        return width;
    }
};

Fonts::Fonts(Files& files) : files_(files) {
    TTF_Init();
}

Fonts::~Fonts() {
    // Fonts must be closed before the library shuts down; the members themselves would go only
    // after it.
    clear();
    TTF_Quit();
}

Frame Fonts::painted(const std::string& key, const std::function<Frame()>& paint) {
    // Forgotten pictures are swept out now and then, so that the index stays about as large as what is shown.
    constexpr std::size_t kSweepAbove = 512;
    auto& kept = painted_[key];
    if (auto texture = kept.lock())
        return {texture, Rect::of(texture->size())};
    Frame frame = paint();
    kept = frame.texture;
    // Looked at only after a miss, at 513 entries, 1025 and so on. The new entry survives, since
    // `frame` still holds its texture.
    if (painted_.size() > kSweepAbove && painted_.size() % kSweepAbove == 1)
        std::erase_if(painted_, [](const auto& entry) { return entry.second.expired(); });
    return frame;
}

void Fonts::clear() {
    open_.clear();
    painted_.clear();
}

Fonts::Font* Fonts::open(const Face& face) {
    const auto whole = [](float value) { return std::max(1, static_cast<int>(std::lround(value))); };
    const int points = whole(face.size);
    const int horizontal = whole(face.density.x * kPointsPerInch);
    const int vertical = whole(face.density.y * kPointsPerInch);
    // The key holds the rounded values, so faces that round alike share a font. A file that fails
    // leaves a null entry, so it is reported once and not tried again until `clear`.
    const auto [entry, isNew] = open_.try_emplace(fmt::format("{}|{}|{}|{}", face.file, points, horizontal, vertical));
    if (isNew) {
        const auto path = files_.resolve(face.file);
        if (TTF_Font* handle = path ? TTF_OpenFontDPI(path->c_str(), points, horizontal, vertical) : nullptr) {
            // Unhinted advances keep a line's width in proportion at every window size.
            TTF_SetFontHinting(handle, TTF_HINTING_LIGHT_SUBPIXEL);
            entry->second = std::make_unique<Font>();
            entry->second->handle.reset(handle);
        } else {
            reportMissing("font", face.file);
        }
    }
    return entry->second.get();
}

Fonts::Font* Fonts::fallbackFor(char32_t code, const Face& face) {
    for (const auto& [file, script] : kFallbacks) {
        Font* fallback = open({file, face.size, face.density});
        if (!fallback || !fallback->has(code))
            continue;
        if (script)
            TTF_SetFontScriptName(fallback->handle.get(), script);
        return fallback;
    }
    return nullptr;
}

std::vector<Fonts::Run> Fonts::splitIntoRuns(std::string_view line, const Face& face) {
    // No run of this line points into `open_` yet, so this is the place to empty it.
    if (open_.size() > kMaxOpenFonts)
        clear();
    Font* const primary = open(face);
    if (!primary)
        return {};
    std::vector<Run> runs;
    for (std::string_view character : utf8::characters(line)) {
        const char32_t code = utf8::codePoint(character);
        Font* font = primary;
        if (code < U' ' || code == 0x7F) {
            character = " ";
        } else if (code == U'\uFFFD') {
            character = "?";
        } else if (code > 0x7F && !primary->has(code)) {
            font = fallbackFor(code, face);
            if (!font) {
                font = primary;
                reportMissing("glyph", fmt::format("U+{:04X}", static_cast<unsigned>(code)));
            }
        }
        if (runs.empty() || runs.back().font != font)
            runs.push_back({font});
        runs.back().text += character;
    }
    return runs;
}

Size Fonts::measure(std::string_view line, const Face& face) {
    Size size;
    for (const Run& run : splitIntoRuns(line, face))
        size.width += run.font->widthOf(run.text);
    // The height is the face's own, so a fallback glyph does not make its line taller.
    if (const Font* font = open(face))
        size.height = TTF_FontHeight(font->handle.get());
    return size;
}

void Fonts::paint(Image& target, int x, int y, std::string_view line, const Face& face) {
    for (const Run& run : splitIntoRuns(line, face)) {
        TTF_Font* font = run.font->handle.get();
        const SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255}));
        if (!glyphs)
            continue;
        // Puts all runs on one baseline: with ascents of 20 for the face and 24 for a fallback,
        // `top` is 4 above `y`. Rows that fall outside `target` are skipped.
        const int top = y + TTF_FontAscent(open(face)->handle.get()) - TTF_FontAscent(font);
        for (int row = std::max(0, -top); row < std::min(glyphs->h, target.height() - top); ++row) {
            const auto* pixels = static_cast<const Uint32*>(glyphs->pixels) + row * (glyphs->pitch / 4);
            for (int column = std::max(0, -x); column < std::min(glyphs->w, target.width() - x); ++column) {
                std::uint8_t& alpha = target.at(x + column, top + row).a;
                // The larger value wins, so that a glyph reaching into its neighbour's pixels does
                // not wipe them out.
                alpha = std::max(alpha, static_cast<std::uint8_t>(pixels[column] >> 24));
            }
        }
        x += run.font->widthOf(run.text);
    }
}

} // namespace zq
