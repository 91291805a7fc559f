#pragma once

#include "engine/ui/Sprite.h"

// Tiles as nodes, in the style that the player has chosen. A tile's code has its suit in the high nibble and its rank
// in the low one. Table positions are 1 own, 2 next, 3 opposite and 4 previous.
namespace zq::legacy {

inline constexpr int kFaceDownTile = 0x39;

/// As large as the part of its picture that counts when tiles are lined up. The picture and the shadow follow its
/// tint, opacity and global order, as the children of any node do.
class TileNode : public Node {
public:
    static constexpr auto kImageName = "CardImg";
    static constexpr auto kShadowName = "CardShdow";

    TileNode() { setAnchor({0.5f, 0.5f}); }

    /// Scales the tile to fill that size.
    void sameSize(Size target);
    void hideCardImg(bool hide);
    /// The whole picture, scaled as the tile is.
    [[nodiscard]] Rect getRealBoundingBox() const;
};

/// A standing tile of the own hand.
[[nodiscard]] std::unique_ptr<TileNode> getNormalCard(int value, bool isShowLaiziCard = false);
/// The back of a standing tile. This and the next are empty for a position that does not exist.
[[nodiscard]] std::unique_ptr<TileNode> getNormalBackCard(int localPos);
[[nodiscard]] std::unique_ptr<TileNode> getLaydownCard(int value, int posState);

/// The place to mark the wild tile. No style has a mark, so it only answers whether this tile is the one.
bool addLaiziFlag(Sprite& image, int value, int posState, bool isShowLaiziCard = false);

} // namespace zq::legacy
