#pragma once

#include "engine/core/Service.h"

#include <map>
#include <string>

namespace zq {

/// Maps a main rule to the one whose descriptions it shares; a rule without an entry maps to itself.
struct MainRuleMapping {
    std::map<int, int> entries;

    [[nodiscard]] int lookup(int mainRule) const;
};

struct SubRuleText {
    std::string name;
    std::string description;
};

/// The texts of each main rule's sub-rules.
struct WanfaDescTable {
    using SubRules = std::map<int, SubRuleText>;
    std::map<int, SubRules> entries;

    /// A rule without an entry answers that of the rule it maps to, or else an empty table.
    [[nodiscard]] SubRules lookup(int mainRule) const;
};

struct HelpEntry {
    /// Has slots for the page number and the file suffix.
    std::string imagePattern;
    int pageCount = 0;
    std::string title;
};

// No game of this client fills these.
inline constinit Service<MainRuleMapping> g_MainRuleLtoSMappingTable;
inline constinit Service<WanfaDescTable> g_WanfaDescTable;
inline constinit Service<std::vector<HelpEntry>> g_HelpNameTable;

} // namespace zq
