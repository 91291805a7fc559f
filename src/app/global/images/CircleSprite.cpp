#include "app/global/images/CircleSprite.h"

#include "engine/gfx/TextureCache.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace zq {

void createCircleSprite(std::string_view image, std::string_view mask, Node& target,
                        const std::function<void(Node&)>& callback) {
    if (target.removed() || !target.parent())
        return;
    const Frame cut = textures().masked(image, mask);
    if (!cut)
        return;
    if (auto* sprite = dynamic_cast<Sprite*>(&target))
        sprite->setFrame(cut);
    else if (auto* panel = dynamic_cast<Panel*>(&target))
        panel->setSkin(Picture{cut});
    if (callback)
        callback(target);
}

} // namespace zq
