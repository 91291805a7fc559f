/*
 * Steps the dice animation through time and checks where the dice start, how they come to rest and
 * when the node removes itself. It also covers the cases in which nothing is shown or played: an
 * unknown seat, no values, or no audio manager.
 */
#include "app/legacy/CrapsAni.h"

#include "app/global/AudioMgr.h"
#include "driver/AppDriver.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace zq::legacy {
namespace {

TEST(CrapsAni, TheDiceComeFromTheSeatsSideAndRestInTheMiddle) {
    AppDriver app;
    // Points from the middle towards seats 1 to 4: bottom, right, top, left. Multiplied with the
    // start position, it gives the distance out on that seat's side.
    const Vec2 sides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int seat = 1; seat <= 4; ++seat) {
        SCOPED_TRACE(seat);
        const Weak dice = app.scene().add<CrapsAni>(std::vector{3, 6, 1}, seat, false, 2);
        // Only the first two values become dice; the third is ignored.
        ASSERT_EQ(dice->children().size(), 2);
        const auto& second = dynamic_cast<Sprite&>(*dice->children()[1]);
        EXPECT_EQ(second.image(), "shaizi/shaizi6.png");
        EXPECT_GT(second.position().x * sides[seat - 1].x + second.position().y * sides[seat - 1].y, 400);
        app.advance(0.1);
        EXPECT_NEAR(second.rotation(), 181, 0.1);
        app.advance(0.2);
        EXPECT_EQ(second.rotation(), 0);
        EXPECT_LT((second.worldPosition() - Vec2{691.42f, 360}).length(), 0.01);
        // The dice rest for a while: at 0.55 seconds the node is still there, at 0.65 it has
        // removed itself.
        app.advance(0.25);
        EXPECT_TRUE(dice);
        app.advance(0.1);
        EXPECT_FALSE(dice);
    }
}

TEST(CrapsAni, WithoutASeatOrValuesItStaysEmptyAndSilent) {
    AppDriver app;
    const Weak noSeat = app.scene().add<CrapsAni>(std::vector{1}, 5, true);
    const Weak noValues = app.scene().add<CrapsAni>(std::vector<int>{}, 1, true);
    EXPECT_FALSE(audio().isPlaying("sound/shaizi.wav"));
    app.advance(2);
    // Without dice there is no animation to end, so the nodes stay until someone else removes
    // them.
    ASSERT_TRUE(noSeat && noValues);
    EXPECT_TRUE(noSeat->children().empty());
}

TEST(CrapsAni, ItSoundsOnlyWhenAskedToAndWithAnAudioManager) {
    AppDriver app;
    const auto sounds = [&](bool playSfx) {
        audio().stopAll();
        app.scene().add<CrapsAni>(std::vector{1}, 1, playSfx);
        return audio().isPlaying("sound/shaizi.wav");
    };
    EXPECT_TRUE(sounds(true));
    EXPECT_FALSE(sounds(false));
    // Comes last because the service stays removed for the rest of the test.
    services().remove(g_AudioMgrInst);
    EXPECT_FALSE(sounds(true));
}

} // namespace
} // namespace zq::legacy
