#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>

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
    /// Unique to this picture for as long as the program runs: copies made of it are kept by it.
    [[nodiscard]] std::uint64_t id() const { return id_; }
    [[nodiscard]] SDL_Texture* uploadTo(const std::shared_ptr<SDL_Renderer>& renderer);

    /// How many exist; leak tests watch it.
    [[nodiscard]] static int liveCount();

private:
    Size size_;
    std::uint64_t id_;
    bool opaque_;
    std::unique_ptr<Image> pending_;
    std::shared_ptr<SDL_Texture> uploaded_;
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
