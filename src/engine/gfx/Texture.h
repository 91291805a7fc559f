#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace zq {

class Image;

/// A picture that can be drawn. Its pixels go to the renderer when it is first drawn.
class Texture {
public:
    explicit Texture(Image image);
    ~Texture();

    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] bool isOpaque() const { return opaque_; }
    [[nodiscard]] SDL_Texture* uploadTo(const std::shared_ptr<SDL_Renderer>& renderer);
    /// The whole picture at a smaller size, for a renderer that would otherwise shrink it anew at every frame. Null
    /// until it is asked for at one size twice running, so that a size that changes at every frame makes no copies.
    [[nodiscard]] SDL_Texture* shrunkTo(const std::shared_ptr<SDL_Renderer>& renderer, int width, int height);
    [[nodiscard]] bool hasShrunkCopy(int width, int height) const {
        return shrunk_ && shrunkSize_ == std::pair{width, height};
    }

    /// How many exist; leak tests watch it.
    [[nodiscard]] static int liveCount();

private:
    Size size_;
    bool opaque_;
    std::unique_ptr<Image> pending_;
    std::shared_ptr<SDL_Texture> uploaded_;
    std::shared_ptr<SDL_Texture> shrunk_;
    std::pair<int, int> shrunkSize_;
    std::pair<int, int> askedSize_;
};

/// A whole texture or a part of one. An empty frame draws nothing.
struct Frame {
    std::shared_ptr<Texture> texture;
    /// In pixels, y from the top.
    Rect area;

    [[nodiscard]] static Frame of(Image image);
    [[nodiscard]] Size size() const { return area.size(); }
    /// A part of this frame, measured from its upper left corner.
    [[nodiscard]] Frame part(const Rect& inner) const {
        return {texture, {area.x + inner.x, area.y + inner.y, inner.width, inner.height}};
    }
    explicit operator bool() const { return texture != nullptr; }
};

} // namespace zq
