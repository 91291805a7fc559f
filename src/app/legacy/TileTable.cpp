/*
 * Describes the current table in words and converts its seats. parseWanfaList joins the names of
 * the rules, asking the registered descriptions first and GetExtRuleDesc second, and can append
 * the seat count, the shared fee and the number of hands. The two seat functions convert between
 * the server's positions and the four local places; both depend on the seat count and the own
 * position that g_gameGlobal holds at the time of the call.
 */
#include "app/legacy/TileTable.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/language/Language.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zq::legacy {
namespace {

constexpr int kOwn = 1;
constexpr int kNext = 2;
constexpr int kOpposite = 3;
constexpr int kPrevious = 4;

int wrapped(int position, int seats) {
    // In C++ the remainder keeps the sign: for -1 and 4 seats the first step gives -1, and adding
    // 4 makes it 3. The seat count must not be zero.
    return (position % seats + seats) % seats;
}

} // namespace

std::optional<SubRuleText> GetExtRuleDesc(int ruleKey, bool hidePosDesc) {
    using namespace g_gameConstant;
    constexpr auto kHintDescription = "勾选每次出牌均提示可胡的牌，不勾选则只在第一次显示胡牌提示";
    const auto aboutPositions = [hidePosDesc](const char* text) {
        return hidePosDesc ? std::nullopt : std::optional(SubRuleText{text, text});
    };
    switch (ruleKey) {
    case GAME_SUB_RULE_LOCAL_HU_PAI_TISHI: return SubRuleText{"胡牌提示", kHintDescription};
    case GAME_SUB_RULE_LOCAL_HU_CLOSE_PAI_TISHI: return SubRuleText{"关闭胡牌提示", kHintDescription};
    case GAME_SUB_RULE_LOCAL_XIANG_XI_WEIZHI: return aboutPositions("显示具体位置");
    case GAME_SUB_RULE_LOCAL_BAO_MI_WEIZHI: return aboutPositions("不显示具体位置");
    default: return std::nullopt;
    }
}

std::string parseWanfaList(int mainRule, std::vector<int> subRules, const WanfaListOptions& options) {
    // The main rule is looked up like the others, and being first it opens the line. The list is a
    // copy, so the caller's own stays as it was.
    if (!options.hideMainRule)
        subRules.insert(subRules.begin(), mainRule);
    const auto registered = g_WanfaDescTable->lookup(mainRule);
    std::vector<std::string> names;
    for (const int rule : subRules) {
        // A registered entry with an empty name does not count, so the client's own text still
        // gets its chance.
        if (const auto entry = registered.find(rule); entry != registered.end() && !entry->second.name.empty())
            names.push_back(entry->second.name);
        else if (const auto local = GetExtRuleDesc(rule, options.hidePosDesc))
            names.push_back(local->name);
    }

    // With the default separator, the names A and B at a table for 4 become "A B 4人" when the
    // seats are asked for.
    std::string text = fmt::format("{}", fmt::join(names, options.separator));
    if (const int seats = g_gameGlobal->getMaxPlayerNum(); options.withMaxPlayers && seats > 0)
        text += fmt::format("{}{}人", options.separator, seats);
    if (options.withFeeShare && g_gameGlobal->getFangFeiJunTan() == 1)
        text += options.separator + "房费均摊";
    if (const int hands = g_gameGlobal->getCurTotalJuShu(); options.withHandCount && hands > 0)
        text += fmt::format("{}{}{}", options.separator, hands, Language::room_quan);
    return text;
}

int getTablePlayerPosWithTablePos(int tablePos) {
    const int seats = g_gameGlobal->getMaxPlayerNum();
    if (seats < 2 || seats > 4 || tablePos == g_gameGlobal->getMyTablePos())
        return kOwn;
    // Two players face each other, so the other one is opposite and not next.
    if (seats == 2)
        return kOpposite;
    // With 4 seats and own position 3, position 0 is wrapped(-3, 4) = 1 step away, which is place
    // 2. With 3 seats, 2 steps mean the previous player, so place 3 stays empty there.
    const int steps = wrapped(tablePos - g_gameGlobal->getMyTablePos(), seats);
    return steps == seats - 1 ? kPrevious : kOwn + steps;
}

int getServerTablePosByLocalPos(int localPos) {
    const int seats = g_gameGlobal->getMaxPlayerNum();
    const int own = g_gameGlobal->getMyTablePos();
    if (seats == 4)
        return wrapped(own + localPos - kOwn, seats);
    // With two seats every place but the own one means the other player. With three, next is one
    // step on and previous, below, one step back.
    if ((seats == 2 && localPos != kOwn) || (seats == 3 && localPos == kNext))
        return wrapped(own + 1, seats);
    if (seats == 3 && localPos == kPrevious)
        return wrapped(own - 1, seats);
    // Left for the own place, for the opposite place at a table for three and for seat counts
    // outside 2 to 4.
    return own;
}

std::string parseNetworkAddress() {
    Json record = Json::object();
    // Without an installed address the record stays an empty object.
    if (g_networkConnect)
        record["ip_port"] = *g_networkConnect;
    const std::string text = record.dump();
    logInfo("network msg is {}", text);
    return text;
}

} // namespace zq::legacy
