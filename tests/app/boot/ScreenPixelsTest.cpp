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
#include "engine/scene/DrawList.h"

#include <cstring>
#include <gmock/gmock.h>

namespace zq {
namespace {

/// A window shape: at any width but the design's every sprite is scaled.
struct WindowShape {
    std::string_view name;
    Size size;

    friend void PrintTo(const WindowShape& shape, std::ostream* out) { *out << shape.name; }
};

/// Whether what the screen shows after frames drawn in part, one after another, is what a frame drawn whole shows.
struct ScreenPixels : testing::TestWithParam<WindowShape> {
    AppDriver app{"{}", {.frameSize = GetParam().size}};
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

    /// The frame drawn whole, leaving the screen and the renderer as the frame drawn in part left them.
    static Image drawnWholeAside() {
        return renderer().drawnWhole(kBlack, [] {
            if (Scene* scene = director().stagedScene()) {
                const Canvas canvas = renderer().canvas(director().visibleSize(), director().frameSize());
                DrawList(*scene, canvas.toPixels, canvas.clip).draw(canvas);
            }
        });
    }

    /// Plays `frames` frames, each drawn in part over the one before and compared with the same frame drawn whole
    /// aside; gives how many were drawn in part.
    int compareFrames(int frames, const std::function<void(int)>& before = {}) {
        int inPart = 0;
        engine().draw();
        for (int frame = 0; frame < frames; ++frame) {
            if (before)
                before(frame);
            app.advance();
            engine().draw();
            const Rect changed = renderer().lastChange();
            // A frame that was drawn whole anyway needs no second drawing.
            if (changed.empty() || changed == Rect::of(director().frameSize()))
                continue;
            ++inPart;
            const Image shown = renderer().readScreen();
            const Image whole = drawnWholeAside();
            if (const auto differs = firstDifference(shown, whole))
                return ADD_FAILURE() << "at " << differs->first << ',' << differs->second << " in frame " << frame,
                       inPart;
            if (firstDifference(renderer().readScreen(), shown))
                return ADD_FAILURE() << "drawing whole aside changed the screen in frame " << frame, inPart;
        }
        return inPart;
    }

    static std::optional<std::pair<int, int>> firstDifference(const Image& one, const Image& other) {
        const std::size_t bytes = sizeof(Color) * one.width() * one.height();
        if (std::memcmp(one.data(), other.data(), bytes) == 0)
            return std::nullopt;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                if (one.at(x, y) != other.at(x, y))
                    return std::pair(x, y);
        return std::nullopt;
    }

    /// At least `fewest` frames were drawn in part.
    static void expectDrawnInPart(int inPart, int fewest) { EXPECT_GE(inPart, fewest); }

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

TEST_P(ScreenPixels, TheLobbyDrawnInPartsShowsWhatItDrawnWholeShows) {
    enterLobby();
    // Through its stars and the bounce of its button.
    expectDrawnInPart(compareFrames(90), 21);
    compareWithAndWithoutCopies();
}

TEST_P(ScreenPixels, PopupsARemovedNodeAndANewSceneDrawnInPartsShowWhatTheyShowDrawnWhole) {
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
    expectDrawnInPart(inPart, 51);
    EXPECT_NE(app.find<teenpatti::TpChipNode>(), nullptr);
}

TEST_P(ScreenPixels, ABusyTeenPattiTableLooksTheSameThroughAHundredFramesInPartInARowAndFromCopies) {
    sitAtBusyTable();
    const int inPart = compareFrames(120, [this](int frame) {
        if (frame % 30 == 0)
            bet();
    });
    expectDrawnInPart(inPart, 100);
    compareWithAndWithoutCopies();
    EXPECT_GT(renderer().turnedCopyCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenPixels,
                         testing::Values(WindowShape{"1280x720", {1280, 720}}, WindowShape{"1920x1080", {1920, 1080}},
                                         WindowShape{"2340x1080", {2340, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zq
