#pragma once

namespace zq {

class Node;

/// What the lobby puts before the player by itself, as far as the server's parameters allow.
namespace EntryPopups {

/// After a login answer. Only the first call of a run acts, and only the daily sign-in takes part.
void showActivity(Node& lobby);

// Each of these decides 0.1 s later, unless the lobby has gone by then.
void showDailySignActivity(Node& lobby);
void showFirstRechargeActivity(Node& lobby);
void showWithdrawActivity(Node& lobby);
void checkMailPopViewCache(Node& lobby);

/// Null while the server keeps the entry closed.
Node* openDailySign(Node& lobby);
Node& openFirstRecharge(Node& lobby);

struct OpenActivities {
    bool firstRecharge = false;
    bool dailySign = false;
};

/// Which activities a button could lead to now.
[[nodiscard]] OpenActivities checkActivityOpenStatues();

/// Asks whether to leave for the update scene.
void offerUpdate();

} // namespace EntryPopups
} // namespace zq
