/*
 * Builds tiles as nodes out of a tile code, a table position and the player's stored style. Each
 * factory picks a frame name and hangs the picture under a fixed child name, by which the members
 * of TileNode find it again. The node takes the size of the part that counts, so the picture may
 * reach beyond it. The style is read while a tile is built, so tiles that exist already keep their
 * pictures when it changes.
 */
#include "app/legacy/TileNode.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/TileLayout.h"
#include "app/global/UserData.h"

#include <fmt/core.h>

namespace zq::legacy {
namespace {

using g_gameConstant::CardNodeConfig;

constexpr int kOwn = 1;
constexpr int kOpposite = 3;

/// The stored choice may be anything.
int tileStyle() {
    // Anything but 1 falls back to 0, which keeps both the table index and the folder name to two
    // values.
    return g_UserDataTable->mjCardType == 1 ? 1 : 0;
}

const CardNodeConfig* configOf(int position) {
    // Positions count from 1 and the array from 0. The check turns a position such as 0 or 5 into
    // null before it can become an index.
    const auto& positions = g_gameConstant::CARD_NODE_CONFIG[tileStyle()];
    return position >= 1 && position <= std::ssize(positions) ? &positions[position - 1] : nullptr;
}

std::string faceName(int value) {
    // The shift comes before the mask: for 0x25 the mask is applied to 2, and the rank is 5.
    return fmt::format("{}_{}.png", value >> 4 & g_gameConstant::MAHJONG_CODE_COLOR_MASK2, value & 0xF);
}

/// The style's sheet loads with the first frame that is asked for.
Sprite& addPicture(TileNode& tile, std::string_view name, std::string_view frame) {
    auto& sprite = tile.add<Sprite>(fmt::format("paimian/type{}/{}", tileStyle(), frame));
    sprite.setName(name);
    return sprite;
}

/// The tile covers `part` of the picture, or all of it.
Sprite& addImage(TileNode& tile, std::string_view frame, std::optional<Rect> part = std::nullopt) {
    Sprite& image = addPicture(tile, TileNode::kImageName, frame);
    const Rect covered = part.value_or(image.bounds());
    image.setAnchor({});
    // A part that starts at (10, 4) puts the picture at (-10, -4), so that the corner of the part
    // meets the tile's origin.
    image.setPosition({-covered.x, -covered.y});
    tile.setSize(covered.size());
    return image;
}

} // namespace

void TileNode::sameSize(Size target) {
    // Empty bounds would mean a division by zero, so such a tile keeps its scale. Width and height
    // are scaled apart: 50 x 80 brought to 100 x 80 gives 2 and 1.
    if (!bounds().empty())
        setScale({target.width / size().width, target.height / size().height});
}

void TileNode::hideCardImg(bool hide) {
    for (const auto name : {kImageName, kShadowName})
        if (Node* picture = child(name))
            picture->setVisible(!hide);
}

Rect TileNode::getRealBoundingBox() const {
    const Node* image = child(kImageName);
    return image ? Transform{.a = scale().x, .d = scale().y}.apply(image->boundingBox()) : boundingBox();
}

std::unique_ptr<TileNode> getNormalCard(int value, bool isShowLaiziCard) {
    auto tile = create<TileNode>();
    tile->setTag(value);
    Sprite& image = addImage(*tile, value == kFaceDownTile ? "tbgs_1.png" : "p1b" + faceName(value));
    addLaiziFlag(image, value, kOwn, isShowLaiziCard);
    return tile;
}

std::unique_ptr<TileNode> getNormalBackCard(int localPos) {
    auto tile = create<TileNode>();
    if (const CardNodeConfig* config = configOf(localPos))
        addImage(*tile, fmt::format("tbgs_{}.png", localPos), config->handBRect);
    return tile;
}

std::unique_ptr<TileNode> getLaydownCard(int value, int posState) {
    auto tile = create<TileNode>();
    // The opposite player's tiles borrow the layout and the frames of the own position, so
    // position 3 leads to names that begin with "p1s".
    const int position = posState == kOpposite ? kOwn : posState;
    const CardNodeConfig* config = configOf(position);
    if (!config)
        return tile;

    if (const auto& shadow = config->laydownShdow) {
        Sprite& picture = addPicture(*tile, TileNode::kShadowName, shadow->image);
        picture.setPosition(shadow->position);
        // Keeps the shadow behind the image. It has no part in the tile's size, which addImage
        // alone sets.
        picture.setZ(-1);
    }
    const std::string frame = value == kFaceDownTile ? fmt::format("tdbgs_{}.png", position)
                                                     : fmt::format("p{}s{}", position, faceName(value));
    tile->setTag(value);
    addLaiziFlag(addImage(*tile, frame, config->laydownRect), value, position);
    return tile;
}

bool addLaiziFlag(Sprite& /*image*/, int value, int /*posState*/, bool /*isShowLaiziCard*/) {
    const auto& wild = g_gameGlobal->getCurrentLaiziList();
    // Only the first entry of the list is compared, and the list must be known to hold one before
    // front() is called.
    return !wild.empty() && wild.front() == value;
}

} // namespace zq::legacy
