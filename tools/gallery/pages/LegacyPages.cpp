/*
 * Adds pages over a room for the reward, notice, list, dice, tile and QR code views. Views that
 * take no data as arguments are fed through globals, which must be set before the view or its
 * tiles are made. The others get their data as arguments or after they are added to the scene.
 */
#include "gallery/Pages.h"

#include "app/global/GameGlobal.h"
#include "app/global/UserData.h"
#include "app/legacy/CrapsAni.h"
#include "app/legacy/GetView.h"
#include "app/legacy/ListLayer.h"
#include "app/legacy/NoticeView.h"
#include "app/legacy/QrCode.h"
#include "app/legacy/TileNode.h"
#include "driver/SampleCell.h"
#include "engine/core/Random.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Sprite.h"

namespace zq {
namespace {

using namespace legacy;

constexpr auto kAnnouncement =
    "Dear players,\n\nThe tables close for maintenance on Sunday from 03:00 to 04:00. A round that is under way at "
    "that time is played to its end, and no new round is dealt.\n\nYour balance and your bonuses are not affected. "
    "Withdrawals that you ask for during this hour are handled as soon as we are back.\n\nThank you for your patience.";

void showNotice(AppDriver& app) {
    // NoticeView is opened without arguments, so its text has to be in g_gameGlobal beforehand.
    g_gameGlobal->setLobbyPopGongGao(kAnnouncement);
    app.open<NoticeView>();
}

void showLists(AppDriver& app) {
    const Layout& screen = app.open<Layout>("kit/SampleLists.csb");
    const auto holder = [&](std::string_view name) -> Node& { return screen.get(name).content(); };
    // A cell must be a direct child of its CellGrid, or the cast throws. All three lists share
    // this handler, which finds the grid from the cell and so captures nothing.
    const auto select = [](SampleCell& cell, Node&) {
        dynamic_cast<CellGrid&>(*cell.parent()).setSelectedByIndex(cell.getIndex());
    };

    auto& column = holder("column").add<ListLayer<SampleCell>>(select);
    column.setDataList(SampleCell::records(9));
    // The index refers to a record, so the selection follows the data.
    column.setSelectedByIndex(2);
    holder("row").add<ListLayer<SampleCell>>(select, 1, Direction::Horizontal).setDataList(SampleCell::records(5));
    auto& pages = holder("pages").add<ListPageLayer<SampleCell>>(select, 9, 3);
    pages.setDataList(SampleCell::records(16));
    // The handlers refer to the list node itself, which belongs to the tree of the screen and
    // outlives this function.
    screen.get("previous").onClick([&pages] { pages.previousPage(); });
    screen.get("next").onClick([&pages] { pages.nextPage(); });
}

void showDice(AppDriver& app) {
    Node& scene = app.scene();
    // Dice are thrown onto a table.
    scene.add<Sprite>("kw_game/rummy/table/table.png").setRelativePosition({.ratio = {0.5f, 0.5f}});
    const auto roll = [&scene] {
        scene.add<CrapsAni>(std::vector{chance().between(1, 6), chance().between(1, 6)}, chance().between(1, 4), true);
    };
    // The first throw is made at once, so that dice are on the table before the first 1.5 seconds
    // have passed.
    roll();
    scene.every(1.5, roll);
    app.settle();
}

void showTiles(AppDriver& app, int style) {
    // The style goes through the global user data, since the functions that make the tiles are not
    // passed it. It must be set before the first tile is made.
    g_UserDataTable->mjCardType = style;
    Node& table = app.scene().add<Node>();
    table.setRelativePosition({.ratio = {0.5f, 0.5f}});
    const auto place = [&](std::unique_ptr<TileNode> tile, Vec2 at) {
        table.addChild(std::move(tile)).setPosition(at);
    };
    for (int suit = 0; suit < 4; ++suit) {
        // There is one row per suit, 150 apart, from y = 240 down to -210, measured from the
        // centre of the screen.
        const float y = 240.f - 150 * suit;
        // A tile value holds the suit in its upper four bits and the rank in its lower four, so
        // suit 2 with rank 5 is 0x25. Suits 0 to 2 have nine ranks and suit 3 has seven. Rank 1
        // stands at x = -562 and rank 9 at 142, which leaves room for the extra tiles from 290 on.
        for (int rank = 1; rank <= (suit < 3 ? 9 : 7); ++rank)
            place(getNormalCard(suit << 4 | rank), {-650.f + 88 * rank, y});
        // Positions count from 1 while suits count from 0, so the four rows show the backs and
        // laid-down tiles of positions 1 to 4.
        const int position = suit + 1;
        place(getNormalBackCard(position), {290, y});
        place(getLaydownCard(suit << 4 | 5, position), {390, y});
        place(getLaydownCard(suit << 4 | 6, position), {470, y});
        place(getLaydownCard(kFaceDownTile, position), {550, y});
    }
}

void showQrCode(AppDriver& app) {
    addQrCodeFileToNode(app.scene(), "Zelqorix table 482913", {.caption = "Scan to join", .box = {385, 385}});
}

} // namespace

void addLegacyPages(Pages& pages) {
    pages.push_back(overRoom("legacy-reward", [](AppDriver& app) { app.open<GetView>(50); }));
    pages.push_back(overRoom("legacy-notice", showNotice));
    pages.push_back(overRoom("legacy-lists", showLists));
    pages.push_back(overRoom("legacy-dice", showDice));
    pages.push_back(overRoom("legacy-tiles", [](AppDriver& app) { showTiles(app, 0); }));
    pages.push_back(overRoom("legacy-tiles-amber", [](AppDriver& app) { showTiles(app, 1); }));
    pages.push_back(overRoom("legacy-qr", showQrCode));
}

} // namespace zq
