/*
 * Finds rule mappings and sub-rule texts; a main rule's own texts win over those of the rule it
 * maps to, which are tried second.
 */
#include "app/global/RuleRegistries.h"

namespace zq {

int MainRuleMapping::lookup(int mainRule) const {
    const auto entry = entries.find(mainRule);
    return entry == entries.end() ? mainRule : entry->second;
}

WanfaDescTable::SubRules WanfaDescTable::lookup(int mainRule) const {
    for (const int rule : {mainRule, g_MainRuleLtoSMappingTable->lookup(mainRule)})
        if (const auto entry = entries.find(rule); entry != entries.end())
            return entry->second;
    return {};
}

} // namespace zq
