#pragma once

#include "engine/gfx/Skin.h"
#include "engine/scene/Node.h"

namespace zq {

/// A rectangle filled with a skin: a box, a stretched or nine-slice picture, or nothing.
class Panel : public Node {
public:
    /// Without a size, as large as the skin's picture.
    explicit Panel(Skin skin = {}, std::optional<Size> size = std::nullopt);

    [[nodiscard]] const Skin& skin() const { return skin_; }
    void setSkin(Skin skin);

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<Panel>(*this); }
    void draw(const Canvas& canvas) const override { skin_.draw(canvas, bounds()); }

private:
    Skin skin_;
};

} // namespace zq
