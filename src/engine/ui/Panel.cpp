#include "engine/ui/Panel.h"

namespace zq {

Panel::Panel(Skin skin, std::optional<Size> size) : skin_(std::move(skin)) {
    setAnchor({0.5f, 0.5f});
    setSize(size.value_or(skin_.naturalSize()));
}

void Panel::setSkin(Skin skin) {
    skin_ = std::move(skin);
    invalidate();
}

} // namespace zq
