#pragma once

#include <functional>
#include <string_view>

namespace zq {

class Node;

inline constexpr std::string_view kAvatarMask = "kw_hall/res/img_home_head3.png";

/// Shows a picture, cut to the shape of a mask, in a sprite or a panel, and then calls back.
/// Does neither when the picture cannot be loaded or the target has no parent.
void createCircleSprite(std::string_view image, std::string_view mask, Node& target,
                        const std::function<void(Node&)>& callback = {});

} // namespace zq
