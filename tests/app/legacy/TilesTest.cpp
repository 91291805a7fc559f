#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/UserData.h"
#include "app/legacy/TileNode.h"
#include "app/legacy/TileTable.h"
#include "driver/AppDriver.h"

#include <gtest/gtest.h>

namespace zq::legacy {
namespace {

using namespace g_gameConstant;

struct Tiles : testing::Test {
    static Sprite& imageOf(const TileNode& tile) { return tile.get<Sprite>("CardImg"); }

    AppDriver app;
};

TEST_F(Tiles, RulesAreNamedFromTheRegistryThenFromTheLocalTexts) {
    EXPECT_EQ(parseWanfaList(7, {}, {.separator = ""}), "");
    g_WanfaDescTable->entries[7] = {{7, {"Main"}}, {8, {"Sub"}}};
    EXPECT_EQ(parseWanfaList(7, {}, {.separator = ""}), "Main");
    EXPECT_EQ(parseWanfaList(7, {99, GAME_SUB_RULE_LOCAL_HU_PAI_TISHI, 8}), "Main 胡牌提示 Sub");

    const std::vector positions{GAME_SUB_RULE_LOCAL_XIANG_XI_WEIZHI, GAME_SUB_RULE_LOCAL_BAO_MI_WEIZHI};
    EXPECT_EQ(parseWanfaList(7, positions, {.hideMainRule = true}), "显示具体位置 不显示具体位置");
    EXPECT_EQ(parseWanfaList(7, positions, {.hideMainRule = true, .hidePosDesc = true}), "");

    const WanfaListOptions all{.separator = ", ", .withMaxPlayers = true, .withFeeShare = true, .withHandCount = true};
    EXPECT_EQ(parseWanfaList(7, {}, all), "Main");
    g_gameGlobal->setMaxPlayerNum(4);
    g_gameGlobal->setFangFeiJunTan(1);
    g_gameGlobal->setCurTotalJuShu(8);
    EXPECT_EQ(parseWanfaList(7, {}, all), "Main, 4人, 房费均摊, 8Round");
    EXPECT_EQ(parseWanfaList(7, {}), "Main");
}

TEST_F(Tiles, SeatsMapBothWays) {
    struct Case {
        int seats, own;
        std::vector<int> localOfServer, serverOfLocal;
    };
    for (const Case& c : {Case{2, 1, {3, 1}, {1, 0, 0, 0}}, Case{3, 0, {1, 2, 4}, {0, 1, 0, 2}},
                          Case{3, 2, {2, 4, 1}, {2, 0, 2, 1}}, Case{4, 0, {1, 2, 3, 4}, {0, 1, 2, 3}},
                          Case{4, 3, {2, 3, 4, 1}, {3, 0, 1, 2}}, Case{5, 2, {1, 1, 1, 1, 1}, {2, 2, 2, 2}}}) {
        SCOPED_TRACE(testing::Message() << c.seats << " seats, own " << c.own);
        g_gameGlobal->setMaxPlayerNum(c.seats);
        g_gameGlobal->setMyTablePos(c.own);
        for (int server = 0; server < c.seats; ++server)
            EXPECT_EQ(getTablePlayerPosWithTablePos(server), c.localOfServer[server]);
        for (int local = 1; local <= 4; ++local)
            EXPECT_EQ(getServerTablePosByLocalPos(local), c.serverOfLocal[local - 1]);
    }
}

TEST_F(Tiles, WithoutAnAddressTheRecordIsEmpty) {
    EXPECT_EQ(parseNetworkAddress(), "{}");
}

TEST_F(Tiles, EveryTileHasAPictureThatFillsItsNodeInEveryStyle) {
    const auto check = [](const std::unique_ptr<TileNode>& tile) {
        const Sprite& image = imageOf(*tile);
        EXPECT_TRUE(image.frame()) << image.image();
        EXPECT_EQ(image.boundingBox().intersection(tile->bounds()), tile->bounds()) << image.image();
    };
    for (const int style : {0, 1, 7}) {
        g_UserDataTable->mjCardType = style;
        for (int position = 1; position <= 4; ++position) {
            check(getNormalBackCard(position));
            for (const int value : {0x01, 0x19, 0x25, 0x37, kFaceDownTile}) {
                check(getNormalCard(value));
                check(getLaydownCard(value, position));
            }
        }
    }
}

TEST_F(Tiles, ALaidTileOfTheOppositeSeatLooksLikeAnOwnOne) {
    const auto tile = getLaydownCard(0x25, 3);
    EXPECT_EQ(imageOf(*tile).image(), "paimian/type0/p1s2_5.png");
    EXPECT_EQ(tile->tag(), 0x25);
    EXPECT_EQ(tile->size(), (Size{65, 69}));
    tile->sameSize({130, 207});
    EXPECT_EQ(tile->getRealBoundingBox(), (Rect{0, -60, 130, 267}));

    EXPECT_EQ(tile->children().front()->name(), "CardShdow");
    tile->hideCardImg(true);
    EXPECT_FALSE(imageOf(*tile).visible() || tile->get("CardShdow").visible());

    g_UserDataTable->mjCardType = 1;
    EXPECT_FALSE(getLaydownCard(0x25, 2)->find("CardShdow"));
    EXPECT_TRUE(getLaydownCard(0x25, 5)->children().empty());
    EXPECT_TRUE(getNormalBackCard(0)->children().empty());
}

} // namespace
} // namespace zq::legacy
