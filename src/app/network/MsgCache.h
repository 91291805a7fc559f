#pragma once

#include "app/msg/Message.h"
#include "engine/core/Service.h"

#include <map>
#include <optional>

namespace zq {

/// The latest message of each command that logs in, or starts or ends a game.
class MsgCache {
public:
    [[nodiscard]] static bool needCache(Cmd cmd);
    /// In place of the one that its command had.
    void addOneMsg(const Message& message) { latest_.insert_or_assign(message.cmd(), message); }
    [[nodiscard]] std::optional<Message> getMsgByCmd(Cmd cmd) const;
    [[nodiscard]] std::vector<Message> getAllMsgByCmd(Cmd cmd) const;
    void cleanMsgByCmd(Cmd cmd) { latest_.erase(cmd); }

private:
    std::map<Cmd, Message> latest_;
};

/// Exists once the central dispatch does.
inline constinit Service<MsgCache> g_msgCache;

/// Drops the start messages and the early messages of the table that is being left, from whichever caches exist.
void forgetTableMessages();

} // namespace zq
