#include "app/global/images/CircleSprite.h"

#include "engine/core/Missing.h"
#include "engine/gfx/TextureCache.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace zq {

void createCircleSprite(std::string_view image, std::string_view mask, Node& target,
                        const std::function<void(Node&)>& callback) {
    const auto picture = textures().image(image);
    if (!picture || target.removed() || !target.parent())
        return;
    const auto shape = textures().image(mask);
    if (!shape) {
        reportMissing("picture", mask);
        return;
    }

    const Frame cut = Frame::of(picture->maskedBy(*shape));
    if (auto* sprite = dynamic_cast<Sprite*>(&target))
        sprite->setFrame(cut);
    else if (auto* panel = dynamic_cast<Panel*>(&target))
        panel->setSkin(Picture{cut});
    if (callback)
        callback(target);
}

} // namespace zq
