/*
 * Picks the commands worth keeping and hands back the newest message of each. Leaving a table
 * drops the start messages here and whatever `FixGlobal` still holds.
 */
#include "app/network/MsgCache.h"

#include "app/network/FixGlobal.h"

#include <algorithm>
#include <array>

namespace zq {
namespace {

using enum Cmd;

// Apart from the other list because `forgetTableMessages` drops just these; the others stay until
// a newer message replaces them.
constexpr std::array kStartCommands{MSG_GAME_START_GAME, MSG_GAME_POKER_START_GAME, MSG_GAME_START_GAME_FOR_PAIGOW};
constexpr std::array kOtherCommands{
    MSG_GAME_LOGIN_ACK,           MSG_GAME_START_GAME_REQUEST_ACK, MSG_GAME_GAME_OVER_ACK,   MSG_GAME_VIP_ROOM_CLOSE,
    MSG_GAME_POKER_GAME_OVER_ACK, MSG_MATCH_GAME_NOTIFY_END,       MSG_GAME_OVER_FOR_PAIGOW,
};

} // namespace

bool MsgCache::needCache(Cmd cmd) {
    return std::ranges::count(kStartCommands, cmd) + std::ranges::count(kOtherCommands, cmd) > 0;
}

std::optional<Message> MsgCache::getMsgByCmd(Cmd cmd) const {
    const auto kept = latest_.find(cmd);
    return kept == latest_.end() ? std::nullopt : std::optional(kept->second);
}

// Gives one message at most, as the map holds a single one for each command.
std::vector<Message> MsgCache::getAllMsgByCmd(Cmd cmd) const {
    const auto kept = getMsgByCmd(cmd);
    return kept ? std::vector{*kept} : std::vector<Message>{};
}

void forgetTableMessages() {
    if (g_msgCache)
        for (const Cmd cmd : kStartCommands)
            g_msgCache->cleanMsgByCmd(cmd);
    if (g_fixGlobal)
        g_fixGlobal->clear();
}

} // namespace zq
