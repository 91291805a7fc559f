#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace zq {

/// A picture. It takes the size of each picture that it shows, unless it has been given a size.
class Sprite : public Node {
public:
    explicit Sprite(Frame frame = {});
    explicit Sprite(std::string_view image);

    /// A file or a frame of a sheet.
    void setImage(std::string_view image);
    /// The name given to `setImage`; empty after `setFrame`.
    [[nodiscard]] const std::string& image() const { return image_; }
    void setFrame(Frame frame);
    [[nodiscard]] const Frame& frame() const { return frame_; }
    void setFlipX(bool flipped) { change(flipX_, flipped); }
    void setSize(Size size) override;

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<Sprite>(*this); }
    void draw(const Canvas& canvas) const override;

private:
    Frame frame_;
    std::string image_;
    bool flipX_ = false;
    bool sized_ = false;
};

} // namespace zq
