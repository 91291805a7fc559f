#pragma once

#include "app/msg/Records.h"
#include "packages/mvc/ZoomPopup.h"

namespace zq {

/// The small popup beside another player's seat, from which props are thrown at that player.
class GamePlayerLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_common/csd/PlayerInfoLayer.csb";
    static constexpr auto NAME = "gamePlayerLayer";

    /// `headBgNode` is the avatar that was tapped; another tap on it leaves the popup open.
    GamePlayerLayer(SimplePlayer playerInfo, Weak<Node> headBgNode)
        : ZoomPopup(RESOURCE_FILENAME), playerInfo_(std::move(playerInfo)), headBgNode_(std::move(headBgNode)) {}

    /// The running scene's popup, if it shows the player of that screen seat.
    [[nodiscard]] static GamePlayerLayer* openAt(int seat);

    /// The screen seat of the player.
    [[nodiscard]] int getPlayerLayerTablePos() const;
    /// Blocks the props for so many seconds; 0 frees them.
    void btnAct(int seconds);

private:
    void onCreate() override;
    void offerProps();
    void btnEvent(int itemID);

    SimplePlayer playerInfo_;
    Weak<Node> headBgNode_;
    std::vector<Node*> btnList_;
    bool blocked_ = false;
};

} // namespace zq
