/*
 * Reads, writes and reshapes pictures held as rows of four-byte RGBA pixels. `decode` checks the
 * declared size before SDL_image sees the bytes, and both it and `encode` wrap the pixel vector
 * itself in an SDL surface, which does not own it. `resized` and `maskedBy` step over the pixels
 * of the result and ask `sample` for the colour at the matching point of the source; `cropped`
 * copies rows as they are.
 */
#include "engine/gfx/Image.h"

#include "engine/gfx/Sdl.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace zq {
namespace {

constexpr int kMaxSide = 8192;
constexpr int kJpegQuality = 90;

/// Reads the size that a PNG or JPEG declares, so that a small hostile file cannot claim gigabytes.
bool declaresSaneSize(std::string_view bytes) {
    // A big-endian number. Reading wholly past the end gives 0, which is no 0xFF and so ends the
    // walk over a JPEG that is cut short.
    const auto number = [&](std::size_t at, int width) {
        unsigned value = 0;
        for (const char byte : bytes.substr(std::min(at, bytes.size()), width))
            value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    };
    if (bytes.starts_with("\x89PNG"))
        return number(16, 4) <= kMaxSide && number(20, 4) <= kMaxSide;
    if (!bytes.starts_with("\xFF\xD8"))
        return false;
    // Walks the JPEG segments. A length counts itself but not the two marker bytes: a segment at 2
    // with length 16 leads to 20. In a frame header the height and width stand 5 and 7 bytes after
    // its start.
    for (std::size_t at = 2; number(at, 1) == 0xFF; at += 2 + number(at + 2, 2))
        if (const unsigned marker = number(at + 1, 1); marker >= 0xC0 && marker <= 0xC2)
            return number(at + 5, 2) <= kMaxSide && number(at + 7, 2) <= kMaxSide;
    return false;
}

/// A stream that appends to a string.
SDL_RWops writerTo(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    return stream;
}

/// The alpha-weighted mean of the pixels round a point, with a tent filter of the given reach.
Color sample(const Image& image, Vec2 center, Vec2 reach) {
    // The bounds stop at the picture's edges; for a point far outside they leave an empty loop,
    // and the result is clear.
    const auto span = [](float middle, float radius, int size) {
        return std::pair(std::max(0, static_cast<int>(middle - radius)),
                         std::min(size - 1, static_cast<int>(middle + radius)));
    };
    const auto [left, right] = span(center.x, reach.x, image.width());
    const auto [top, bottom] = span(center.y, reach.y, image.height());
    float r = 0, g = 0, b = 0, alpha = 0, total = 0;
    for (int y = top; y <= bottom; ++y) {
        const float rowWeight = std::max(0.f, 1 - std::abs(y + 0.5f - center.y) / reach.y);
        for (int x = left; x <= right; ++x) {
            const float weight = rowWeight * std::max(0.f, 1 - std::abs(x + 0.5f - center.x) / reach.x);
            const Color pixel = image.at(x, y);
            // Colours count by their alpha, so clear pixels do not stain an edge: opaque red and a
            // clear pixel at equal weight give full red at alpha 128.
            const float cover = weight * pixel.a;
            r += cover * pixel.r;
            g += cover * pixel.g;
            b += cover * pixel.b;
            alpha += cover;
            total += weight;
        }
    }
    if (alpha == 0)
        return kClear;
    const auto byte = [](float value) { return static_cast<std::uint8_t>(value + 0.5f); };
    return {byte(r / alpha), byte(g / alpha), byte(b / alpha), byte(alpha / total)};
}

} // namespace

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!declaresSaneSize(bytes))
        return std::nullopt;
    const SurfacePtr loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!loaded)
        return std::nullopt;
    Image image(loaded->w, loaded->h);
    const SurfacePtr target(SDL_CreateRGBSurfaceWithFormatFrom(image.data(), image.width_, image.height_, 32,
                                                               image.width_ * 4, SDL_PIXELFORMAT_RGBA32));
    // Copies the alpha as it is; blending would mix the colours with the clear ground.
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0)
        return std::nullopt;
    return image;
}

std::string Image::encode(Format format) const {
    if (pixels_.empty())
        return {};
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(data()), width_, height_, 32,
                                                                width_ * 4, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream = writerTo(bytes);
    const int status = format == Format::Png ? IMG_SavePNG_RW(surface.get(), &stream, 0)
                                             : IMG_SaveJPG_RW(surface.get(), &stream, 0, kJpegQuality);
    return status == 0 ? bytes : std::string();
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Color pixel) { return pixel.a == 255; });
}

Image Image::cropped(const Rect& area) const {
    const Rect inside = area.intersection(Rect::of(size()));
    if (inside.empty())
        return {};
    Image part(static_cast<int>(inside.width), static_cast<int>(inside.height));
    // A part less than a pixel wide gets width 0 and has no pixels that `at` could reach.
    for (int y = 0; y < part.height_ && part.width_ > 0; ++y)
        std::copy_n(&at(static_cast<int>(inside.x), static_cast<int>(inside.y) + y), part.width_, &part.at(0, y));
    return part;
}

Image Image::resized(int width, int height) const {
    if (width == width_ && height == height_)
        return *this;
    Image result(width, height);
    const Vec2 step{size().width / width, size().height / height};
    // Halving a width gives a step and a reach of 2, so no source pixel is passed over. Doubling
    // it gives a step of 0.5, but the reach stays 1 and blends neighbours.
    const Vec2 reach{std::max(1.f, step.x), std::max(1.f, step.y)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.at(x, y) = sample(*this, {(x + 0.5f) * step.x, (y + 0.5f) * step.y}, reach);
    return result;
}

Image Image::maskedBy(const Image& mask) const {
    Image result(mask.width_, mask.height_);
    const float step = size().width / mask.width_;
    // One step for both axes keeps the proportions. A 200 by 100 picture under a 100 by 100 mask
    // has step 2 and starts at -50, so the outermost rows come out clear; a 200 by 300 one starts
    // at 50 and loses 50 rows above and below.
    const float top = (height_ - mask.height_ * step) / 2;
    const float reach = std::max(1.f, step);
    for (int y = 0; y < mask.height_; ++y)
        for (int x = 0; x < mask.width_; ++x)
            result.at(x, y) = sample(*this, {(x + 0.5f) * step, top + (y + 0.5f) * step}, {reach, reach}) *
                              kWhite.withAlpha(mask.at(x, y).a);
    return result;
}

Color blend(Color top, Color bottom) {
    if (top.a == 255 || bottom.a == 0)
        return top;
    // What the upper colour leaves of the lower one: alpha 128 over an opaque ground leaves 127,
    // and together they make 255. The early return for a clear bottom keeps `alpha` above 0.
    const int below = bottom.a * (255 - top.a) / 255;
    const int alpha = top.a + below;
    const auto channel = [&](int upper, int lower) {
        return static_cast<std::uint8_t>((upper * top.a + lower * below) / alpha);
    };
    return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b),
            static_cast<std::uint8_t>(alpha)};
}

} // namespace zq
