#include "app/global/session/PlayerState.h"

#include "app/msg/ActivityMsgs.h"
#include "app/msg/Records.h"
#include "app/network/Link.h"

namespace zq {

PlayerState::PlayerState() : myself_(std::make_unique<GamePlayerVO>()) {}

PlayerState::~PlayerState() = default;

void PlayerState::setMyselfInfo(const GamePlayerVO& player) {
    *myself_ = player;
}

bool PlayerState::isForbidenAgentFunc() const {
    constexpr int kBarredFromAgency = 2;
    return myself_->playerType == kBarredFromAgency;
}

void PlayerState::setTurntableId(std::string id) {
    if (!id.empty())
        shareTurnTableSucc(id);
    turntableId_ = std::move(id);
}

void PlayerState::shareTurnTableSucc(std::string_view id) {
    sendMsg(RewardActivityLotteryMsg{.optType = 1, .rewardId = std::string(id)});
    turntableId_.clear();
}

} // namespace zq
