#pragma once

#include <cstdint>
#include <optional>

// Mail and club invitations.
namespace zq {

struct NotifyNewMailMsg;
struct RecvMsgFromPlayerMsgAck;

/// Shows a mail in place of the one shown before, and takes it out of the cache.
void showMailPopView(const NotifyNewMailMsg& notice, int kind = 0);

/// Keeps a mail, across restarts, until it can be shown.
void pushMailCache(const NotifyNewMailMsg& notice);
/// Without an id, any one of the kept mails.
[[nodiscard]] std::optional<NotifyNewMailMsg> getMailCache(std::optional<std::int64_t> mailId = {});
/// Without an id, all of them.
void deleteMailCache(std::optional<std::int64_t> mailId = {});

/// Shows an invitation in place of an earlier one from the same player.
void createClubInvitePopView(const RecvMsgFromPlayerMsgAck& invitation);

} // namespace zq
