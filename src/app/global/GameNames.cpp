#include "app/global/GameNames.h"

#include "app/global/GameConstant.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"

namespace zq {
namespace {

using namespace g_gameConstant;

constexpr int kLastTileKind = 11;

struct Award {
    int type;
    std::string_view itemName, icon, name;
};

constexpr Award kAwards[] = {
    {MATCH_AWARD_TYPE_RMB, "红包", "awardIcon/icon_redpacket.png", "人民币"},
    {MATCH_AWARD_TYPE_DIAMOND, "房卡", "awardIcon/icon_roomcard.png", "房 卡"},
    {MATCH_AWARD_TYPE_GOLD, "金币", "awardIcon/icon_gold.png", "金 币"},
    {MATCH_AWARD_TYPE_JIFEN, "积分", "awardIcon/icon_jifen.png", "积 分"},
};

std::optional<std::string_view> awardText(std::optional<int> type, std::string_view Award::*text) {
    for (const auto& award : kAwards)
        if (award.type == type)
            return award.*text;
    return std::nullopt;
}

std::string soundKindKey(int gameRule) {
    return fmt::format("{}_game_sound_kind", gameRule);
}

} // namespace

int getSubGameType(int kindId) {
    return kindId <= kLastTileKind ? SUBGAME_TYPE_MAHJONG : SUBGAME_TYPE_PUKE;
}

std::optional<std::string_view> getPlayRuleName(int gameRule) {
    switch (gameRule) {
    case GAME_PLAY_RULE_ZQX_TF: return "Teen Patti";
    case GAME_PLAY_RULE_ZQX_JOKER: return "Joker";
    case GAME_PLAY_RULE_ZQX_AK47: return "AK47";
    case GAME_PLAY_RULE_ZQX_RUMMY: return "Rummy";
    default: return std::nullopt;
    }
}

std::string_view getGoldGameDesc(int level) {
    switch (level) {
    case 1: return "低级场";
    case 2: return "中级场";
    case 3: return "高级场";
    default: return "";
    }
}

std::string_view getItemNameStr(std::optional<int> awardType) {
    if (!awardType)
        logError("getItemNameStr: no award type; {}", callStack());
    return awardText(awardType, &Award::itemName).value_or("未知奖励");
}

std::optional<std::string_view> getAwardIcon(int awardType) {
    return awardText(awardType, &Award::icon);
}

std::optional<std::string_view> getAwardName(int awardType) {
    return awardText(awardType, &Award::name);
}

bool isFyType(int gameRule) {
    return store().getInt(soundKindKey(gameRule)) == 1;
}

void setFyType(int gameRule, bool dialect) {
    store().setInt(soundKindKey(gameRule), dialect ? 1 : 0);
}

} // namespace zq
