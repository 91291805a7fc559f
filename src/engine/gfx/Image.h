#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// Pixels in memory, rows from the top, alpha not premultiplied.
class Image {
public:
    enum class Format { Png, Jpeg };

    Image() = default;
    Image(int width, int height, Color fill = kClear);

    /// From the bytes of a PNG or JPEG file; nothing when they are no picture or one of absurd size.
    [[nodiscard]] static std::optional<Image> decode(std::string_view bytes);
    /// The bytes of a file; empty for an empty image.
    [[nodiscard]] std::string encode(Format format) const;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    [[nodiscard]] Color& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    [[nodiscard]] const Color& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    [[nodiscard]] Color* data() { return pixels_.data(); }
    [[nodiscard]] const Color* data() const { return pixels_.data(); }
    [[nodiscard]] bool isOpaque() const;

    /// `area` counts y from the top.
    [[nodiscard]] Image cropped(const Rect& area) const;
    [[nodiscard]] Image resized(int width, int height) const;
    /// This picture, scaled to the mask's width and centred on it, cut to the mask's alpha.
    [[nodiscard]] Image maskedBy(const Image& mask) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

/// `top` laid over `bottom`.
[[nodiscard]] Color blend(Color top, Color bottom);

} // namespace zq
