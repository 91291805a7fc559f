/*
 * Turns a game rule into the table view that serves it. enterGame records the rule in the session,
 * searches a fixed list of rows and calls the creator of the matching row. Three of the four rows
 * share one view class, which is told its rule when it is built. The caller owns the view it gets.
 */
#include "app/lobby/gameEnternce.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/language/Language.h"
#include "app/popMsg/PopMsg.h"
#include "app/zelqorix/rummy/RmGameBaseView.h"
#include "app/zelqorix/teenpatti/TpGameBaseView.h"

namespace zq::gameEnternce {
namespace {

template <class Table>
std::unique_ptr<Node> createTable(int gameRule) {
    auto table = create<Table>(gameRule);
    // Only the rules that isMvcModelGameRule accepts get this first refresh, once the view is
    // fully built.
    if (GameGlobal::isMvcModelGameRule(gameRule))
        table->refresh();
    return table;
}

struct StartConfig {
    int gameRule;
    std::unique_ptr<Node> (*createView)(int gameRule);
};

constexpr StartConfig gameBaseStartConfigByGameID[] = {
    {g_gameConstant::GAME_PLAY_RULE_ZQX_TF, createTable<teenpatti::TpGameBaseView>},
    {g_gameConstant::GAME_PLAY_RULE_ZQX_JOKER, createTable<teenpatti::TpGameBaseView>},
    {g_gameConstant::GAME_PLAY_RULE_ZQX_AK47, createTable<teenpatti::TpGameBaseView>},
    {g_gameConstant::GAME_PLAY_RULE_ZQX_RUMMY, createTable<rummy::RmGameBaseView>},
};

} // namespace

std::unique_ptr<Node> enterGame(std::optional<int> gameRule) {
    if (!gameRule)
        return nullptr;
    // First, because a table reads it while it is built.
    g_gameGlobal->setCurMainGameRule(*gameRule);
    for (const StartConfig& row : gameBaseStartConfigByGameID)
        if (row.gameRule == *gameRule)
            return row.createView(*gameRule);
    // The session keeps the rule that was set above, even though no table comes of it.
    ShowToastMsg(Language::game_room_error);
    return nullptr;
}

} // namespace zq::gameEnternce
