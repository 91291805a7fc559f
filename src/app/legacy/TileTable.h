#pragma once

#include "app/global/RuleRegistries.h"

#include <optional>
#include <string>
#include <vector>

// The rules and the seats of the tile table that the session is at.
namespace zq::legacy {

/// The texts of a sub-rule that only the client knows; with `hidePosDesc`, none for the two about positions.
[[nodiscard]] std::optional<SubRuleText> GetExtRuleDesc(int ruleKey, bool hidePosDesc = false);

struct WanfaListOptions {
    std::string separator = " ";
    bool withMaxPlayers = false;
    bool withFeeShare = false;
    bool withHandCount = false;
    bool hideMainRule = false;
    bool hidePosDesc = false;
};

/// The names of a game and its sub-rules in one line; a rule without a name is left out.
[[nodiscard]] std::string parseWanfaList(int mainRule, std::vector<int> subRules, const WanfaListOptions& options = {});

/// From the server's position, counted from 0, to 1 own, 2 next, 3 opposite or 4 previous.
[[nodiscard]] int getTablePlayerPosWithTablePos(int tablePos);
[[nodiscard]] int getServerTablePosByLocalPos(int localPos);

/// The server's address for `parseNetworkAddress`; nothing installs one.
inline constinit Service<std::string> g_networkConnect;

/// That address as a JSON record, which is also logged.
std::string parseNetworkAddress();

} // namespace zq::legacy
