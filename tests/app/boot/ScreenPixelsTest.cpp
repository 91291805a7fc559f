#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/popMsg/PopMsg.h"
#include "app/zelqorix/teenpatti/utils/TpChips.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "driver/TeenPattiSamples.h"
#include "engine/Engine.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Director.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

/// Whether what the screen shows after a frame drawn in part is what a frame drawn whole shows.
struct ScreenPixels : testing::Test {
    AppDriver app;
    teenpatti::samples::Croupier table{g_gameConstant::GAME_PLAY_RULE_ZQX_TF};
    int bets = 0;

    void enterLobby() {
        g_gameGlobal->enterLobby();
        app.settle();
    }

    void sitAtBusyTable() {
        app.scene();
        receive(table.joinAnswer());
        receive(table.deal());
        app.advance(5);
        for (int i = 0; i < 12; ++i)
            bet();
    }

    void bet() {
        ++bets;
        receive(table.bet(bets % 5 + 1));
        receive(table.turn((bets + 1) % 5 + 1));
    }

    static Image drawnWhole() {
        renderer().repaintAll();
        engine().draw();
        return renderer().readScreen();
    }

    /// Plays `frames` frames, each drawn in part and compared with the same frame drawn whole; gives how many were
    /// drawn in part.
    int compareFrames(int frames, const std::function<void(int)>& before = {}) {
        int inPart = 0;
        engine().draw();
        for (int frame = 0; frame < frames; ++frame) {
            if (before)
                before(frame);
            app.advance();
            engine().draw();
            const Rect changed = renderer().lastChange();
            const Image shown = renderer().readScreen();
            inPart += !changed.empty() && changed != Rect::of(director().frameSize());
            const Image whole = drawnWhole();
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x)
                    if (shown.at(x, y) != whole.at(x, y))
                        return ADD_FAILURE() << "at " << x << ',' << y << " in frame " << frame, inPart;
        }
        return inPart;
    }

    /// The same picture drawn whole, with every turned sprite turned as it is drawn and then from turned copies.
    void compareWithAndWithoutCopies() {
        renderer().useTurnedCopies(false);
        const Image turnedEachTime = drawnWhole();
        renderer().useTurnedCopies(true);
        // Enough frames for a sprite that holds still to be copied.
        for (int frame = 0; frame < 4; ++frame)
            drawnWhole();
        const Image fromCopies = drawnWhole();
        for (int y = 0; y < fromCopies.height(); ++y)
            for (int x = 0; x < fromCopies.width(); ++x)
                ASSERT_EQ(fromCopies.at(x, y), turnedEachTime.at(x, y)) << x << ',' << y;
    }
};

TEST_F(ScreenPixels, TheLobbyDrawnInPartsShowsWhatItDrawnWholeShows) {
    enterLobby();
    // Through its stars and the bounce of its button.
    EXPECT_GT(compareFrames(90), 20);
    compareWithAndWithoutCopies();
}

TEST_F(ScreenPixels, PopupsARemovedNodeAndANewSceneDrawnInPartsShowWhatTheyShowDrawnWhole) {
    enterLobby();
    const int inPart = compareFrames(150, [this](int frame) {
        switch (frame) {
        case 5: ShowConfirmCancelBox("Leave the table?"); break;
        case 35: ShowToastMsg("Saved"); break;
        case 55: CloseAllPopMsgView(); break;
        case 80:
            // The topmost node of the lobby goes, uncovering what lay under it.
            if (const auto children = director().runningScene()->children(); !children.empty())
                children.back()->removeFromParent();
            break;
        case 100: sitAtBusyTable(); break;
        default: break;
        }
        if (frame == 30) {
            EXPECT_EQ(app.boxText(), "Leave the table?");
        }
    });
    EXPECT_GT(inPart, 50);
    EXPECT_NE(app.find<teenpatti::TpChipNode>(), nullptr);
}

TEST_F(ScreenPixels, ABusyTeenPattiTableLooksTheSameDrawnInPartsAndFromCopies) {
    sitAtBusyTable();
    EXPECT_GT(compareFrames(90,
                            [this](int frame) {
                                if (frame % 30 == 0)
                                    bet();
                            }),
              0);
    compareWithAndWithoutCopies();
    EXPECT_GT(renderer().turnedCopyCount(), 0);
}

} // namespace
} // namespace zq
