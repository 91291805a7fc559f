#pragma once

#include "app/msg/Records.h"
#include "packages/mvc/ZoomPopup.h"

namespace zq::rummy {

/// `canFriend` of a player in a game's result.
enum GameResult { kWin = 1, kLose, kDrop };

/// Every player's result and final hand. It goes by itself when its countdown to the next game ends.
class RmGameResultLayer : public ZoomPopup {
public:
    RmGameResultLayer(std::vector<SimplePlayer> players, int seconds);

private:
    void onCreate() override;

    void refreshResultList();
    void keepClearOfTheTopBar();
    void startClock();

    std::vector<SimplePlayer> players_;
    int seconds_;
    Node& contentBg_ = get("contentBg");
};

} // namespace zq::rummy
