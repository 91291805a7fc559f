#include "engine/ui/Sprite.h"

#include "engine/gfx/Canvas.h"
#include "engine/gfx/TextureCache.h"

namespace zq {

Sprite::Sprite(Frame frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(std::move(frame));
}

Sprite::Sprite(std::string_view image) : Sprite() {
    setImage(image);
}

void Sprite::setImage(std::string_view image) {
    std::string name(image);
    setFrame(textures().frame(name));
    image_ = std::move(name);
}

void Sprite::setFrame(Frame frame) {
    image_.clear();
    if (frame.texture == frame_.texture && frame.area == frame_.area)
        return;
    frame_ = std::move(frame);
    if (!sized_)
        Node::setSize(frame_.size());
    invalidate();
}

void Sprite::setSize(Size size) {
    sized_ = true;
    Node::setSize(size);
}

void Sprite::draw(const Canvas& canvas) const {
    canvas.draw(frame_, bounds(), flipX_);
}

} // namespace zq
