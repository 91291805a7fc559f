#include "app/global/GameConstant.h"
#include "app/zelqorix/teenpatti/TpGameBaseView.h"
#include "app/zelqorix/teenpatti/players/TpTablePlayerBase.h"
#include "app/zelqorix/teenpatti/utils/TpUtils.h"
#include "app/zelqorix/teenpatti/widgets/TpHandCardNode.h"
#include "app/zelqorix/teenpatti/widgets/TpHeadImgView.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "driver/TeenPattiSamples.h"
#include "engine/scene/Director.h"
#include "engine/ui/BitmapLabel.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zq::teenpatti {
namespace {

using namespace g_gameConstant;
using namespace samples;

/// The window shapes that players use: 16:9, a wide phone, 16:10, 4:3, a 4:3 window of its own and 3:2.
constexpr Size kShapes[] = {{1280, 720}, {2340, 1080}, {1920, 1200}, {2048, 1536}, {1024, 768}, {1440, 960}};

std::string nameOf(Size size) {
    return fmt::format("{}x{}", size.width, size.height);
}

/// The lowest edge of the top bar: its buttons, the limits and the round.
float topBarOf(const AppDriver& app) {
    float bottom = app.get("juShuText_2").parent()->worldBox().y;
    for (const auto* name : {"menuBtn", "roomInfo", "chatBtn", "btnSwitchTable"})
        bottom = std::min(bottom, app.get(name).worldBox().y);
    return bottom;
}

/// A full table played up to a moment of the recorded round.
struct PlayedTable {
    PlayedTable(Size shape, std::string_view until) : app("{}", {.frameSize = shape}) {
        app.scene();
        receive(Croupier(GAME_PLAY_RULE_ZQX_TF).joinAnswer());
        app.advance();
        for (const Moment& moment : recordedRound(GAME_PLAY_RULE_ZQX_TF)) {
            receive(moment.message);
            app.advance(moment.pause);
            if (moment.name == until)
                break;
        }
    }

    [[nodiscard]] float topBar() const { return topBarOf(app); }
    /// The outer edge of the rail: the picture pads it by 32 and 44.
    [[nodiscard]] Rect rail() const {
        const Rect picture = app.get("img_table").worldBox();
        return {picture.x + 32, picture.y + 44, picture.width - 64, picture.height - 88};
    }

    AppDriver app;
    RecordingConnection wire;
};

/// The table reaches from the top bar down to my buttons, the dealer stands on its rail, and every seat and hand is
/// on it where its anchor now stands.
void expectTableFillsTheScreen(const PlayedTable& table, bool buttonsShown) {
    const Rect rail = table.rail();
    // No more room above it than the dealer takes at 16:9.
    EXPECT_LE(table.topBar() - rail.top(), 64) << "a band above the table";
    EXPECT_NEAR(table.app.get("ani_Node").worldBox().y, rail.top(), 8) << "the dealer floats";

    const Rect buttons = table.app.get("btn_pack").worldBox();
    EXPECT_EQ(table.app.shows("btn_pack"), buttonsShown);
    EXPECT_LE(buttons.y, 16) << "a band below the buttons";
    EXPECT_LE(rail.y - buttons.top(), 36) << "a band between the table and the buttons";
    // What the result frames show below the table, where the buttons were.
    EXPECT_LE(rail.y, 120);

    for (int posState = 1; posState <= 5; ++posState) {
        const TpTablePlayerBase& seat = *TpUtils::seat(posState);
        const Vec2 anchor = table.app.get(fmt::format("node_pos_head{}", posState)).worldPosition();
        EXPECT_EQ(seat.headImgView().get("panel_main").worldPosition(), anchor) << posState;
        EXPECT_TRUE(rail.contains(anchor)) << posState;
        if (const TpHandCardNode* hand = seat.handcardNode()) {
            EXPECT_EQ(hand->worldPosition(), seat.handPos()) << posState;
            EXPECT_TRUE(rail.contains(hand->worldPosition())) << posState;
        }
    }
    // The pot stays in the middle of the felt.
    EXPECT_NEAR(table.app.get("panel_bet").worldBox().center().y, rail.center().y, 48);
}

TEST(TpTableLayout, TheTableFillsEveryScreenFromTheTopBarToMyButtons) {
    for (const Size shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        expectTableFillsTheScreen(PlayedTable(shape, "chaal"), true);
        expectTableFillsTheScreen(PlayedTable(shape, "win"), false);
    }
}

TEST(TpTableLayout, SeatsAndHandsFollowTheTableWhenTheWindowChangesShape) {
    for (const auto& [from, to] : {std::pair{Size{1280, 720}, Size{2048, 1536}}, {Size{2048, 1536}, Size{1280, 720}}}) {
        SCOPED_TRACE(nameOf(from) + " to " + nameOf(to));
        PlayedTable table(from, "chaal");
        director().setFrameSize(to);
        table.app.advance();
        expectTableFillsTheScreen(table, true);
    }
}

TEST(TpTableLayout, TheResultsRiseClearOfTheTopBar) {
    // As far under the bar as a figure stands beside a seat.
    constexpr float kGap = 8;
    // Apart by more than touching.
    constexpr float kTouch = 2;
    for (const Size shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        AppDriver app("{}", {.frameSize = shape});
        RecordingConnection wire;
        app.scene();
        // Two seats at the top, beside the limits and the round, win and lose; a third one left.
        Croupier table(GAME_PLAY_RULE_ZQX_TF, {1, 2, 3, 4});
        receive(table.joinAnswer());
        app.advance();
        for (const Message& message : lossAfterAReconnect(table))
            receive(message);

        const float bar = topBarOf(app);

        std::set<std::string> seen;
        for (double at = 0; at < 3; at += 1.0 / 30) {
            app.advance(1.0 / 30);
            // The winner's crown of light, over its head.
            std::vector<Rect> crowns;
            for (int posState = 1; posState <= 5; ++posState)
                if (const Node* crown = TpUtils::seat(posState)->headImgView().find("node_amt/crown"))
                    crowns.push_back(crown->worldBox());
            // The seats' state bubbles: "Packed" stands over my head.
            std::vector<Rect> bubbles;
            for (int posState = 1; posState <= 5; ++posState)
                if (const Node* bubble = app.find(fmt::format("chatTextBg{}", posState)); bubble && bubble->shown())
                    bubbles.push_back(bubble->worldBox());
            const Rect screen = Rect::of(director().visibleSize());
            for (const Node* node : app.find<TpGameBaseView>()->children()) {
                if (const auto* figure = dynamic_cast<const BitmapLabel*>(node); figure && figure->shown()) {
                    seen.insert(figure->text());
                    const Rect box = figure->worldBox();
                    const auto where = fmt::format("at {:.2f} s, {}", at, figure->text());
                    EXPECT_LE(box.top(), bar - kGap) << where;
                    EXPECT_TRUE(screen.contains({box.x, box.y}) && screen.contains({box.right(), box.top()})) << where;
                    for (const Rect& crown : crowns)
                        EXPECT_FALSE(box.intersects(crown)) << where << " on a crown";
                    for (const Rect& bubble : bubbles)
                        EXPECT_FALSE(box.inset(-kTouch, -kTouch).intersects(bubble))
                            << where << " on a bubble at " << bubble.x << "," << bubble.y << " " << bubble.width << "x"
                            << bubble.height << ", figure " << box.x << "," << box.y << " " << box.width << "x"
                            << box.height;
                }
            }
            EXPECT_FALSE(crowns.empty() && at < 1.5) << "no crown at " << at;
        }
        EXPECT_EQ(seen.size(), 3U);
    }
}

} // namespace
} // namespace zq::teenpatti
