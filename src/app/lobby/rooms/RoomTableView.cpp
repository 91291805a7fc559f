/*
 * Lists the table tiers of one game and sends the player's choice of table to the server. Entering
 * the view or choosing a type sends a request, and the answer rebuilds the whole list through
 * `showTiers`. While an answer is awaited, an overlay covers the view until the answer arrives or
 * its timer ends. The game rule stays fixed for the life of the view, while the type can change at
 * any time.
 */
#include "app/lobby/rooms/RoomTableView.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/lobby/rooms/RoomTiers.h"
#include "app/lobby/shop/ShopLayer.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/TableMsgs.h"
#include "app/network/Link.h"
#include "app/popMsg/LoadingView.h"
#include "app/rules/RummyRuleLayer.h"
#include "app/rules/TeenPattiRuleLayer.h"
#include "app/widgets/ListRow.h"

#include <algorithm>
#include <fmt/core.h>

namespace zq {
namespace {

using namespace g_gameConstant;

// The longest that the overlay waits for an answer before it gives the view back.
constexpr double kAnswerSeconds = 8;
constexpr double kJoinPauseSeconds = 0.5;
constexpr std::string_view kLoadingName = "loading";

struct Game {
    int GameRule;
    std::string_view GameName;
    /// The names of its poster and of its row template in the layout.
    std::string_view title, item;
};

constexpr Game ObjectMap[] = {
    {GAME_PLAY_RULE_ZQX_TF, "TEEN PATTI", "TeenPattiTitle", "TeenPattiItem"},
    {GAME_PLAY_RULE_ZQX_JOKER, "JOKER", "JokerTitle", "JokerItem"},
    {GAME_PLAY_RULE_ZQX_AK47, "AK47", "AK47Title", "AK47Item"},
    {GAME_PLAY_RULE_ZQX_RUMMY, "RUMMY", "RummyTitle", "RummyItem"},
};

// Returns null for a rule that is not in the table, and callers then skip whatever depends on the
// game.
const Game* findGame(int gameRule) {
    const Game* game = std::ranges::find(ObjectMap, gameRule, &Game::GameRule);
    return game != std::end(ObjectMap) ? game : nullptr;
}

} // namespace

void RoomTableView::onCreate() {
    createResoueceBinding({
        {"Button_Back", [this] { closeView(); }},
        {"btnRule", [this] { showRules(); }},
    });
    // Buttons are found by counting up from Type_1, and the loop ends at the first missing number,
    // so the names must have no gap. The tag stores the type, which `requestTiers` compares to
    // mark the chosen button.
    for (int type = 1; Node* button = typeGroup_.child(fmt::format("Type_{}", type)); ++type) {
        button->setTag(type);
        button->onClick([this, type] { chooseType(type); });
    }
    if (const Game* game = findGame(gameRule_)) {
        get("noGameTitle").setVisible(false);
        get(game->title).setVisible(true);
        get<Label>("GameName").setText(game->GameName);
        // Stays null for an unknown rule. `addRow` dereferences it without a check, relying on
        // `listTiers` to return no tiers for such a rule, so a game added there also needs an
        // entry in `ObjectMap`.
        rowTemplate_ = &get(game->item);
    }
    listen<GameGetGoldGameListMsgAck>(*this, [this](const GameGetGoldGameListMsgAck& ack) { showTiers(ack); });
}

void RoomTableView::chooseType(int gameType) {
    gameType_ = gameType;
    // Cleared before the request, so tiers of the former type do not stand under the new choice.
    listview_.removeAllItems();
    requestTiers();
}

void RoomTableView::requestTiers() {
    for (Node* button : typeGroup_.children())
        button->get("select").setVisible(button->tag() == gameType_);
    // Without a connection no answer can come, and the overlay would only block the way back.
    if (g_longConnect)
        showLoading();
    // With a connection the tip stays hidden until the answer shows whether there are tables.
    noTablesTip_.setVisible(!g_longConnect && listview_.items().empty());
    sendMsg(GameGetGoldGameListMsg{.gamePlayRule = gameRule_});
}

// The request names only the game, and the type is applied here. An answer that comes after a
// change of type is therefore filtered by the type now chosen.
void RoomTableView::showTiers(const GameGetGoldGameListMsgAck& ack) {
    removeLoading();
    listview_.removeAllItems();
    for (const RoomTier& tier : listTiers(ack.gameList, gameRule_, gameType_ == kPractice))
        addRow(tier);
    noTablesTip_.setVisible(listview_.items().empty());
}

void RoomTableView::addRow(const RoomTier& tier) {
    Node& row = listview_.pushClone(*rowTemplate_);
    for (const RoomTier::Cell& cell : tier.cells)
        setCell(row, cell.label, cell.text);

    // A balance equal to the limit is enough: with a limit of 5000, 5000 shows the join button and
    // 4999 the one for adding cash. It is judged when the row is built, so a later change of
    // balance shows only after the next answer.
    const bool affordable = g_gameGlobal->getMyselfInfo().gold >= tier.minLimit;
    row.get("btnJoin").setVisible(affordable);
    row.get("btnJoin").onClick([this, roomID = tier.roomID] { join(roomID); });
    row.get("btnAddCash").setVisible(!affordable);
    row.get("btnAddCash").onClick([this] { add<ShopLayer>(); });
}

void RoomTableView::join(int roomID) {
    // Blocks the join buttons of all rows, not just the tapped one, so quick taps cannot send
    // several requests. They return after the pause, whether or not the server has answered.
    setJoinTouchable(false);
    after(kJoinPauseSeconds, [this] { setJoinTouchable(true); });
    sendMsg(RequestStartGameMsg{.roomID = roomID});
}

void RoomTableView::setJoinTouchable(bool touchable) {
    for (Node* row : listview_.items())
        row->get("btnJoin").setTouchEnabled(touchable);
}

// The three games other than Rummy share one rules page, and an unknown rule opens nothing.
void RoomTableView::showRules() {
    if (gameRule_ == GAME_PLAY_RULE_ZQX_RUMMY)
        add<RummyRuleLayer>();
    else if (findGame(gameRule_))
        add<TeenPattiRuleLayer>();
}

void RoomTableView::showLoading() {
    // An overlay already up is kept along with its timer. If a second request follows after 5
    // seconds without an answer, the overlay still ends at 8 seconds, not 13.
    if (child(kLoadingName))
        return;
    auto& overlay = add<Layout>(LoadingView::RESOURCE_FILENAME);
    overlay.setName(kLoadingName);
    // The timer is the overlay's own, so it cannot outlive it and end a later one.
    overlay.after(kAnswerSeconds, [this] { removeLoading(); });
}

// Both the answer and the timer come here, so finding no overlay is a normal case.
void RoomTableView::removeLoading() {
    if (Node* overlay = child(kLoadingName))
        overlay->removeFromParent();
}

} // namespace zq
