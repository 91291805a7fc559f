/*
 * Keeps the requests that expect a known answer until `recive` reports that answer. Matching is by
 * command alone, so one answer settles all entries waiting for it.
 */
#include "app/msg/msg_cmd_map.h"

namespace zq {
namespace {

std::optional<Cmd> expectedAnswer(Cmd request) {
    using enum Cmd;
    switch (request) {
    case MSG_GAME_LOGIN: return MSG_GAME_LOGIN_ACK;
    // These three share one answer, so a single `MSG_GAME_START_GAME_REQUEST_ACK` clears pending
    // requests of all three kinds.
    case MSG_GAME_START_GAME_REQUEST:
    case MSG_GAME_ENTER_VIP_ROOM:
    case MSG_GAME_VIP_CREATE_ROOM: return MSG_GAME_START_GAME_REQUEST_ACK;
    case MSG_GAME_GAME_OPERTAION: return MSG_GAME_GAME_OPERTAION_ACK;
    default: return std::nullopt;
    }
}

} // namespace

void msg_cmd_map::request(const Message& message) {
    // Inserting at the front keeps the newest request first, as `getFailMsg` promises.
    if (const auto answer = expectedAnswer(message.cmd()))
        pending_.insert(pending_.begin(), {message, *answer});
}

void msg_cmd_map::recive(Cmd answer) {
    std::erase_if(pending_, [answer](const Pending& entry) { return entry.answer == answer; });
}

} // namespace zq
