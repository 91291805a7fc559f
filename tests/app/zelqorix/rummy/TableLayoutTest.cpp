/*
 * Measures the rummy table as drawn, at several window shapes, and checks that nothing covers what
 * a player has to read. FiveSeats opens the sample table, and the tests then drive it through its
 * own methods or write to the shared RmGameData before they rebuild a view. Most checks compare
 * world boxes in design units, with y growing upwards. The crown and the turn clock are checked on
 * captured pixels, where a picture with the thing in question is compared with one without it. The
 * director and RmGameData are shared by whatever app is running, so one app has to go before the
 * next is built.
 */
#include "app/global/GameConstant.h"
#include "app/zelqorix/common/SeatEffects.h"
#include "app/zelqorix/rummy/RmGameBaseView.h"
#include "app/zelqorix/rummy/hand/RmCard.h"
#include "app/zelqorix/rummy/hand/RmHandCardNode.h"
#include "app/zelqorix/rummy/players/RmHeadView.h"
#include "app/zelqorix/rummy/players/RmTablePlayerBase.h"
#include "driver/AppDriver.h"
#include "driver/RummyHandRig.h"
#include "driver/RummySamples.h"
#include "engine/scene/Capture.h"
#include "engine/scene/Director.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zq::rummy {
namespace {

using namespace g_gameConstant;

/// The window shapes that players use: 16:9, a wide phone, 16:10, 4:3 and a 4:3 window of its own.
constexpr Size kShapes[] = {{1280, 720}, {2340, 1080}, {1920, 1200}, {2048, 1536}, {1024, 768}};

std::string nameOf(Size size) {
    return fmt::format("{}x{}", size.width, size.height);
}

std::string describe(const Rect& box) {
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", box.x, box.y, box.width, box.height);
}

/// The felt of the table picture: its rounded rectangle, 24 inside the table's edge, which the canvas pads by 24
/// and 42.
struct Felt {
    // The insets are 24 + 24 = 48 at each side and 42 + 24 = 66 at top and bottom. A canvas of
    // 1000x600 thus has a felt of 904x468. They depend on the table picture and must change with
    // it.
    explicit Felt(const Node& table) {
        const Rect canvas = table.worldBox();
        box = Rect{canvas.x + 48, canvas.y + 66, canvas.width - 96, canvas.height - 132};
    }
    [[nodiscard]] bool holds(Vec2 point) const {
        if (!box.contains(point))
            return false;
        // Inside the circle of the nearest corner, where the point lies in a corner's square.
        const float cx = std::clamp(point.x, box.x + kRadius, box.right() - kRadius);
        // Along a straight edge the clamp keeps one coordinate, so the distance is simply that to
        // the inner line. In a corner both are clamped: with the box at 0,0 the point 20,20 is 141
        // from 120,120 and falls outside, while 40,40 is 113 away and inside. The box must be at
        // least 240 wide and high, or the clamp's limits cross.
        const float cy = std::clamp(point.y, box.y + kRadius, box.top() - kRadius);
        return std::hypot(point.x - cx, point.y - cy) <= kRadius;
    }
    // Four corners are enough, since a rounded rectangle is convex: whatever lies between points
    // inside it is inside too.
    [[nodiscard]] bool holds(const Rect& rect) const {
        return holds(Vec2{rect.x, rect.y}) && holds(Vec2{rect.right(), rect.y}) && holds(Vec2{rect.x, rect.top()}) &&
               holds(Vec2{rect.right(), rect.top()});
    }

    static constexpr float kRadius = 120;
    Rect box;
};

/// The five-seat sample table at one window shape.
struct FiveSeats {
    // The app has to exist before the view is shown, and the seats are filled by the same join
    // answer that the server tests use.
    explicit FiveSeats(Size shape) : app("{}", {.frameSize = shape}) {
        table = &app.show<RmGameBaseView>();
        table->initRoomInfo(samples::joinAnswer());
    }
    /// The widest hand there is: fourteen cards in six groups, with the longest captions on the narrowest groups.
    void dealWidestHand() {
        table->pokerGameStart(samples::snapshot());
        // Lets the snapshot settle first, so that nothing it started can overwrite the groups set
        // by hand below.
        app.advance(3);
        RmGameData->GroupData = {
            {0x01, 0x02, 0x03, 0x05}, {0x11, 0x12, 0x13, 0x15}, {0x21, 0x22, 0x23}, {0x3A}, {0x3B}, {0x3C}};
        // The groups were written straight into the shared state, so the hand has to be rebuilt
        // from them before it is measured.
        RmGameData->HandCards->initHandCards();
        app.settle();
    }
    /// The lowest edge of the top bar's buttons.
    [[nodiscard]] float topBar() const {
        // Starts from the top of the screen, so the first button already lowers it. A box's y is
        // its lower edge.
        float bottom = director().visibleSize().height;
        for (const auto* name : {"btnBackLobby", "btnSwitchTable", "roomInfo", "btnChat", "btnSetting"})
            bottom = std::min(bottom, app.get(name).worldBox().y);
        return bottom;
    }

    AppDriver app;
    RmGameBaseView* table = nullptr;
};

TEST(RummyTableLayout, AFullHandSitsInsideTheFeltWithReadableGroupNames) {
    for (const Size shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        FiveSeats five(shape);
        five.dealWidestHand();

        const Felt felt(five.app.get("table"));
        const Node& hand = *RmGameData->HandCards;
        EXPECT_TRUE(felt.holds(hand.get("containerCard").worldBox()));
        const Node& strip = hand.get("containerStatus");
        EXPECT_TRUE(felt.holds(strip.worldBox()));

        int labels = 0;
        for (const Node* item : strip.children()) {
            // Hidden items can sit among the strip's children, and their boxes say nothing about
            // what a player sees.
            if (!item->shown())
                continue;
            // Type of 18 takes up this height; the strip's type may shrink to fit and the row may be shrunk.
            const auto& tips = item->get<Label>("tips");
            // A copy of the label's own style, so that the floor is measured with the same font
            // and differs in size alone.
            TextStyle floor = tips.style();
            floor.fontSize = 18;
            // The scale that the label's parents put on it. A box 30 high that is drawn 24 high
            // gives 0.8, and type 25 high then counts as 20.
            const float scale = tips.worldBox().height / tips.size().height;
            EXPECT_GE(tips.textSize().height * scale, measureText(tips.text(), floor).height) << tips.text();
            ++labels;
        }
        // One caption for each of the six groups. Without this count a strip with nothing shown
        // would pass.
        EXPECT_EQ(labels, 6);
    }
}

TEST(RummyTableLayout, TheArrowsOfAGroupStandClearOfItsCaption) {
    for (const Size shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        FiveSeats five(shape);
        five.dealWidestHand();

        int oneCardGroups = 0;
        for (const Node* item : RmGameData->HandCards->get("containerStatus").children()) {
            if (!item->shown())
                continue;
            // The text itself, which is centred in its box.
            const auto& tips = item->get<Label>("tips");
            const Rect box = tips.worldBox();
            // The label's box can be wider than its words, so the text's width is brought to world
            // units by the box's own ratio. Text of 50 in a box of 100 that is drawn 80 wide takes
            // up 40.
            const float width = tips.textSize().width * box.width / tips.size().width;
            const Rect text{box.center().x - width / 2, box.y, width, box.height};
            for (const auto* arrow : {"btnLeft", "btnRight"}) {
                const Node& button = item->get(arrow);
                if (!button.shown())
                    continue;
                // Three units apart at the least, whatever the scale of the row.
                const Rect glyph = button.children().front()->worldBox().inset(-3, 0);
                EXPECT_FALSE(glyph.intersects(text))
                    << tips.text() << " " << arrow << " " << describe(glyph) << " " << describe(text);
            }
            // Adds 1 for an item as wide as a group of one card. The three single cards of the
            // widest hand must be found, so the narrowest captions have really been tested.
            oneCardGroups += item->size().width == HandRow::groupWidth(1);
        }
        EXPECT_EQ(oneCardGroups, 3);
    }
}

TEST(RummyTableLayout, ARaisedCardAtEitherEndOfTheWidestHandKeepsItsRankClearOfTheSeats) {
    for (const Size shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        FiveSeats five(shape);
        five.dealWidestHand();

        const auto cards = RmGameData->HandCards->get("containerCard").children();
        // The two ends of the row are where a lifted card comes nearest to the side seats.
        for (const Node* card : {cards.front(), cards.back()}) {
            // Half a card step from the left edge lies on the strip that the next card leaves
            // uncovered, so the tap reaches this card and not its neighbour.
            five.app.tapAt(card->toWorld({HandRow::kCardStep / 2, HandRow::kRestLine}));
            five.app.settle();
            const Rect rank = card->get("face/value").worldBox();
            // Seat 1 is left out because it is my own; the hand has to stay clear of the four
            // opponents.
            for (int seat = 2; seat <= 5; ++seat) {
                const Node& head = RmGameData->seat(seat)->headImgView()->get("container/headBg");
                EXPECT_FALSE(rank.intersects(head.worldBox())) << "seat " << seat;
                EXPECT_FALSE(rank.intersects(head.get("nameBg").worldBox())) << "seat " << seat;
            }
        }
    }
}

void expectTableFillsTheScreen(const FiveSeats& five) {
    const Rect table = five.app.get("table").worldBox();
    // Takes off the canvas's padding of 42 to get from the picture's box to the table's visible
    // edge.
    const float tableTop = table.top() - 42;
    const float bar = five.topBar();
    // The rail runs just under the buttons, whatever the screen's height.
    EXPECT_NEAR(tableTop, bar, 16);
    // The piles stand between the hand and the opponents, on the felt.
    const Felt felt(five.app.get("table"));
    for (const auto* zone : {"closedDeck", "finishSlot", "openDeck"})
        EXPECT_TRUE(felt.holds(five.app.get(zone).worldBox())) << zone;
    // A head may reach beyond the felt, so its centre is what has to lie on it, while its top must
    // stay below the buttons.
    for (int seat = 2; seat <= 5; ++seat) {
        const Rect head = RmGameData->seat(seat)->headImgView()->get("container/headBg").worldBox();
        EXPECT_LT(head.top(), bar) << seat;
        EXPECT_TRUE(felt.holds(head.center())) << seat;
    }
}

TEST(RummyTableLayout, ATallScreenGetsATallerTableAndNoEmptyBand) {
    for (const Size shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        // The temporary table lives until the call returns, and is gone before the next shape is
        // opened.
        expectTableFillsTheScreen(FiveSeats(shape));
    }
    for (const Size shape : {Size{1280, 720}, Size{2048, 1536}}) {
        SCOPED_TRACE("then " + nameOf(shape));
        // Opens the table at the other of the two shapes, so that the resize below goes once from
        // wide to tall and once from tall to wide.
        FiveSeats five(shape == Size{1280, 720} ? Size{2048, 1536} : Size{1280, 720});
        director().setFrameSize(shape);
        // A single frame must be enough for the table to lay itself out anew.
        five.app.advance();
        expectTableFillsTheScreen(five);
    }
}

TEST(RummyTableLayout, TheHandRigStandsOnTheTableThatAPlayerSees) {
    for (const Size shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        Rect table;
        {
            // Lives in a block of its own so that this app is gone before the second one starts.
            // The box is a copy and outlasts it.
            const FiveSeats five(shape);
            table = five.app.get("table").worldBox();
        }
        AppDriver app("{}", {.frameSize = shape});
        app.show<RummyHandRig>("Qs Ks As | 4d 5d 7c | 9h 9s 9d | 2c Jh Td J2 | 6s", RoundState::STATE_CHU);
        const Node& shown = app.get("table");
        // Compared exactly: if the rig placed its table by other rules, the hand tests that use it
        // would run on a table that no player sees.
        EXPECT_EQ(shown.worldBox(), table);
        const Felt felt(shown);
        for (const auto* zone : {"closedDeck", "finishSlot", "openDeck", "containerCard", "containerStatus"})
            EXPECT_TRUE(felt.holds(app.get(zone).worldBox())) << zone;
    }
}

/// What a seat shows of itself: the face, the name pill and, at my seat, the balance pill.
std::vector<Rect> seatBoxes(int seat) {
    std::vector<Rect> boxes;
    // Hidden parts are dropped, which is how the balance pill comes to count at my seat alone.
    for (const auto* name : {"container/headBg", "container/headBg/nameBg", "container/self"})
        if (const Node& node = RmGameData->seat(seat)->headImgView()->get(name); node.shown())
            boxes.push_back(node.worldBox());
    return boxes;
}

/// The gains and losses floating at a seat.
std::vector<const BitmapLabel*> figuresAt(int seat) {
    std::vector<const BitmapLabel*> figures;
    for (const Node* node : RmGameData->seat(seat)->headImgView()->get("container").children())
        if (const auto* figure = dynamic_cast<const BitmapLabel*>(node))
            figures.push_back(figure);
    return figures;
}

TEST(RummyTableLayout, AFigureLoweredUnderASeatEndsItsRiseThereWhateverTheRounding) {
    // A height at which the lowered rise, summed in floats, ends a hair above the seat's foot.
    const Size size{60, 30.3f};
    const std::vector<Rect> seats{{0, 300.1f, 100, 50}};
    // From y 250 a rise of 100 would run into the seat, which spans 300.1 to 350.1, so the start
    // has to move down until the rise ends at the seat's foot.
    const Vec2 start = lowerUnder({50, 250}, size, 100, seats);
    EXPECT_NEAR(risePath(start, size, 100).top(), 300.1f, 0.01f);
    // A start that has been lowered once must come back unchanged. If a rounding error counted as
    // an overlap, each further call could move the figure again.
    EXPECT_EQ(lowerUnder(start, size, 100, seats), start);
    EXPECT_EQ(lowerUnder({50, 500}, size, 100, seats), Vec2(50, 500)) << "a rise in the clear stays where it is";
}

/// How far apart two boxes stand; 0 where they meet.
float gapBetween(const Rect& a, const Rect& b) {
    // At most one of the two differences is positive, and neither is when the boxes overlap on
    // this axis. Boxes 3 apart across and 4 apart upwards are 5 apart in all.
    const float dx = std::max({0.f, b.x - a.right(), a.x - b.right()});
    const float dy = std::max({0.f, b.y - a.top(), a.y - b.top()});
    return std::hypot(dx, dy);
}

float gapToSeat(const Rect& figure, const std::vector<Rect>& seat) {
    // A seat without any visible part would come out as immensely far away, and so fail the checks
    // for nearness.
    float nearest = std::numeric_limits<float>::max();
    for (const Rect& part : seat)
        nearest = std::min(nearest, gapBetween(figure, part));
    return nearest;
}

TEST(RummyTableLayout, PayoutFiguresRiseBesideTheirOwnSeatsClearOfEverySeatAndEachOtherUntilTheyGo) {
    // As near as a figure that rises beside a name plate stands to it.
    constexpr float kBeside = 40;
    for (const Size shape : kShapes) {
        for (int winner = 0; winner < 5; ++winner) {
            SCOPED_TRACE(fmt::format("{}, table position {} wins", nameOf(shape), winner));
            FiveSeats five(shape);
            std::map<int, std::vector<Rect>> seats;
            std::vector<Rect> allSeats;
            // The seats are measured before the payout starts, so the figures are held against the
            // seats at rest.
            for (int seat = 1; seat <= 5; ++seat) {
                seats[seat] = seatBoxes(seat);
                std::ranges::copy(seats[seat], std::back_inserter(allSeats));
            }
            const Rect screen = Rect::of(director().visibleSize());
            const float bar = five.topBar();

            five.table->pokerGameOver(samples::result(winner));
            int framesWithFigures = 0;
            // The losses float for a second, then the gain for another; a win of mine first shows its banner.
            std::size_t left = 0;
            // Where each figure was first seen, which is where its rise starts.
            std::map<std::pair<const Node*, std::string>, Rect> starts;
            // Five seconds in 150 steps or so, which is well past the end of the figures and fine
            // enough to catch an overlap in mid-rise.
            for (double at = 0; at < 5; at += 1.0 / 30) {
                five.app.advance(1.0 / 30);
                std::vector<Rect> figures;
                for (int seat = 1; seat <= 5; ++seat) {
                    for (const BitmapLabel* figure : figuresAt(seat)) {
                        const Rect box = figure->worldBox();
                        // Keeps the first box seen under this key and ignores later ones. The text
                        // is part of the key because a new figure may be given the address of one
                        // that has been freed.
                        const Rect start = starts.try_emplace({figure, figure->text()}, box).first->second;
                        const auto where = fmt::format("at {:.2f} s, figure {} of seat {}", at, describe(box), seat);
                        // It rises from beside its seat, or from its top.
                        EXPECT_LE(gapToSeat(start, seats[seat]), kBeside) << where;
                        // At every moment of its rise a figure has to be nearer to its own seat
                        // than to any other, or a player could credit it to a neighbour.
                        const float own = gapToSeat(box, seats[seat]);
                        for (int other = 1; other <= 5; ++other) {
                            if (other != seat) {
                                EXPECT_LT(own, gapToSeat(box, seats[other])) << where << ", nearer seat " << other;
                            }
                        }
                        figures.push_back(box);
                    }
                }
                framesWithFigures += !figures.empty();
                // Overwritten in each frame, so after the loop it holds the count of the last one.
                left = figures.size();
                for (std::size_t i = 0; i < figures.size(); ++i) {
                    const Rect& box = figures[i];
                    const auto where = fmt::format("at {:.2f} s, figure {}", at, describe(box));
                    for (const Rect& seat : allSeats)
                        EXPECT_FALSE(box.intersects(seat)) << where << " over " << describe(seat);
                    // Starting at i + 1 checks each pair once and never a figure against itself.
                    for (std::size_t j = i + 1; j < figures.size(); ++j)
                        EXPECT_FALSE(box.intersects(figures[j])) << where << " over " << describe(figures[j]);
                    EXPECT_LE(box.top(), bar) << where;
                    EXPECT_TRUE(screen.contains({box.x, box.y}) && screen.contains({box.right(), box.top()})) << where;
                    // The next game's countdown shows while the winner's figure still rises.
                    if (const Node& notice = five.app.get("TipsContent"); notice.shown()) {
                        EXPECT_FALSE(box.intersects(notice.worldBox()))
                            << where << " over the notice " << describe(notice.worldBox());
                    }
                }
            }
            // Two seconds of figures are 60 frames, and 55 leaves a little room for the gaps.
            // Without a lower limit the test would pass if no figure ever appeared.
            EXPECT_GE(framesWithFigures, 55);
            EXPECT_EQ(left, 0U);
        }
    }
}

/// The pixels of the screen under a box of design units.
Image pixelsUnder(const Image& screen, const Rect& box) {
    // The capture is in pixels and the boxes are in design units, so both axes are scaled.
    const Size visible = director().visibleSize();
    const float sx = static_cast<float>(screen.width()) / visible.width;
    const float sy = static_cast<float>(screen.height()) / visible.height;
    // An image's rows count down from the top, while design units count upwards. If 750 units fill
    // 1200 pixels, a box with its top at 700 starts at row (750 - 700) * 1.6 = 80.
    return screen.cropped({box.x * sx, (visible.height - box.top()) * sy, box.width * sx, box.height * sy});
}

/// How many pixels differ clearly between two pictures of the same place.
int changedPixels(const Image& before, const Image& after) {
    constexpr int kTolerance = 8;
    // Both pictures must be of the same size, since the loops follow the first one. A pixel counts
    // when its strongest channel differs by more than 8; a difference of exactly 8 does not.
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const Color p = before.at(x, y);
            const Color q = after.at(x, y);
            changed += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > kTolerance;
        }
    }
    return changed;
}

/// The text itself of a label, which its box centres.
Rect textBox(const Label& label) {
    const Rect box = label.worldBox();
    // One factor serves both directions, so the label must be scaled evenly.
    const float scale = box.width / label.size().width;
    return Rect::around(box.center(), {label.textSize().width * scale, label.textSize().height * scale});
}

TEST(RummyTableLayout, TheWinnersCrownLeavesTheNameAndMyBalanceAloneAndStaysOnTheScreen) {
    for (const Size shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        FiveSeats five(shape);
        // The still picture must not catch an opening animation, or its last frames would later
        // count as the crown's doing.
        five.app.settle();
        // What the crown must never draw over: a top seat's name, a side seat's name, and my coin and "Balance".
        std::vector<std::pair<std::string, Rect>> kept;
        for (const int seat : {2, 3}) {
            const Node& head = *RmGameData->seat(seat)->headImgView();
            kept.emplace_back(fmt::format("name of seat {}", seat),
                              textBox(head.get<Label>("container/headBg/nameBg/name")));
        }
        const Node& mine = *RmGameData->seat(1)->headImgView();
        for (const Node* part : mine.get("container/self").children()) {
            if (const auto* label = dynamic_cast<const Label*>(part); label && label->text() == "Balance")
                kept.emplace_back("Balance", textBox(*label));
            else if (dynamic_cast<const Sprite*>(part))
                kept.emplace_back("my coin", part->worldBox());
        }
        // Two names, the "Balance" caption and one coin. The assertion stops the test when a
        // renamed or added part would leave something unguarded.
        ASSERT_EQ(kept.size(), 4U);
        // Taken before any crown appears. No game is started, so what changes after this is the
        // winners' animation.
        const Image still = captureScreen();

        // The three animations run together, so one series of captures serves them all.
        for (const int seat : {1, 2, 3})
            RmGameData->seat(seat)->AnimationWinner();
        const Rect screen = Rect::of(director().visibleSize());
        for (double at = 0; at < 2.1; at += 1.0 / 15) {
            five.app.advance(1.0 / 15);
            const Image shown = captureScreen();
            for (const auto& [what, box] : kept)
                EXPECT_EQ(changedPixels(pixelsUnder(still, box), pixelsUnder(shown, box)), 0)
                    << fmt::format("at {:.2f} s, {} {}", at, what, describe(box));
            // The ribbon is there for part of the animation only, so a frame without it is
            // skipped.
            if (const Node* ribbon = mine.get("container/animationNode").find("ribbon")) {
                const Rect box = ribbon->worldBox();
                EXPECT_TRUE(screen.contains({box.x, box.y}) && screen.contains({box.right(), box.top()}))
                    << fmt::format("at {:.2f} s, my ribbon {}", at, describe(box));
            }
        }
    }
}

/// Relative luminance, as contrast ratios are reckoned.
double luminance(Color color) {
    // Undoes the gamma curve of sRGB before the channels are weighted. The weights add up to 1, so
    // white gives 1 and black gives 0.
    const auto channel = [](std::uint8_t value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

double contrast(Color a, Color b) {
    // std::minmax of temporaries would give references to values already gone.
    const double one = luminance(a), other = luminance(b);
    const auto [dark, light] = std::minmax(one, other);
    // Goes from 1 for equal colours to 1.05 / 0.05 = 21 for black on white, and the order of the
    // two colours does not matter.
    return (light + 0.05) / (dark + 0.05);
}

/// The share of what stands round the digits, beyond their soft edge, that they stand out from as text must.
double readableShare(const Image& shown, const Image& without, Color digits, float pixelsPerUnit) {
    const int width = shown.width();
    const int height = shown.height();
    // Marks the pixels that belong to the digits. Both pictures have to be of the same size, as
    // the same index is used for each.
    std::vector<char> fill(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color p = shown.at(x, y);
            const Color q = without.at(x, y);
            const bool likeDigits =
                std::max({std::abs(p.r - digits.r), std::abs(p.g - digits.g), std::abs(p.b - digits.b)}) <= 40;
            // Being close to the digits' colour is not enough, because an avatar can have such a
            // red too. The pixel must also change when the digits are hidden.
            fill[y * width + x] = likeDigits && !(p == q);
        }
    }
    // From one and a half to two and a half units out from the digits, past their soft edge.
    const int inner = static_cast<int>(std::lround(1.5f * pixelsPerUnit));
    // At 1.6 pixels per unit the reaches are 2 and 4, so the ring is made of pixels more than 2
    // and at most 4 away from a digit.
    const int outer = static_cast<int>(std::lround(2.5f * pixelsPerUnit));
    // Looks for a digit's pixel in the square that reaches this far to each side, and skips what
    // lies beyond the picture's edge.
    const auto near = [&](int x, int y, int reach) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (x + dx >= 0 && x + dx < width && y + dy >= 0 && y + dy < height && fill[(y + dy) * width + x + dx])
                    return true;
        return false;
    };
    int around = 0;
    int readable = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Leaves out the digits themselves, then their blurred edge, whose mixed colours
            // belong to neither side, and then whatever is too far off to matter.
            if (fill[y * width + x] || near(x, y, inner) || !near(x, y, outer))
                continue;
            ++around;
            // 4.5 is the usual least contrast ratio for body text.
            readable += contrast(digits, shown.at(x, y)) >= 4.5;
        }
    }
    // Without a ring there were no digits to see. That gives 0, so the caller's check fails
    // instead of passing on an empty picture.
    return around ? static_cast<double>(readable) / around : 0;
}

TEST(RummyTableLayout, TheLastSecondsOfATurnReadOnEveryAvatar) {
    constexpr Color kRed{255, 57, 57};
    for (const Size shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        FiveSeats five(shape);
        for (const int seat : {1, 3})
            RmGameData->seat(seat)->refreshMutexClock(true, seat, 30);
        // The last seconds, in red.
        five.app.advance(22.6);
        for (int avatar = 1; avatar <= kAvatarCount; ++avatar) {
            for (const int seat : {1, 3}) {
                // A copy, so the table's own record of the player keeps its picture. Only the head
                // is told of the new one.
                SimplePlayer player = RmGameData->tablePlayerInfo.at(seat);
                player.headImg = avatar;
                RmGameData->seat(seat)->headImgView()->updateHeadImgPlayerInfo(player);
            }
            // Drawn at once, while the clock stands still.
            const Image shown = captureScreen();
            // Hiding the digits, without letting time pass, makes them the one thing that differs
            // between the two captures.
            for (const int seat : {1, 3})
                RmGameData->seat(seat)->headImgView()->get("loadingTimerValue").setVisible(false);
            const Image without = captureScreen();
            for (const int seat : {1, 3}) {
                auto& digits = RmGameData->seat(seat)->headImgView()->get<Label>("loadingTimerValue");
                // Shown again for the next avatar, whose first capture needs the digits.
                digits.setVisible(true);
                ASSERT_LE(std::stoi(digits.text()), 8);
                // The mask looks for exactly this red, so digits of another colour would not be
                // found.
                ASSERT_EQ(digits.style().color, kRed);
                const Rect clock = RmGameData->seat(seat)->headImgView()->get("loadingTimer").worldBox();
                // The frame's height in pixels over the visible height in design units.
                const float pixelsPerUnit = shape.height / director().visibleSize().height;
                EXPECT_GE(readableShare(pixelsUnder(shown, clock), pixelsUnder(without, clock), kRed, pixelsPerUnit),
                          0.98)
                    << "avatar " << avatar << " at seat " << seat;
            }
        }
    }
}

/// Every card view under `node`, however deep.
void collectCards(const Node& node, std::vector<const RmCard*>& cards) {
    for (const Node* child : node.children()) {
        // The search ends at a card and does not look inside it, so each card is listed once.
        if (const auto* card = dynamic_cast<const RmCard*>(child))
            cards.push_back(card);
        else
            collectCards(*child, cards);
    }
}

/// The look's floor for type, which a card's rank is read as.
void expectReadableRanks(const std::vector<const RmCard*>& cards) {
    for (const RmCard* card : cards) {
        // A face-down card has the value 0 and no rank to read.
        if (card->getCardValue() != 0) {
            EXPECT_GE(card->get("face/value").worldBox().height, 18) << int(card->getCardValue());
        }
    }
}

bool covers(const Rect& outer, const Rect& inner) {
    // Allows half a unit of rounding at each side. Two opposite corners are enough, as both boxes
    // are upright.
    return outer.inset(-0.5f, -0.5f).contains({inner.x, inner.y}) &&
           outer.inset(-0.5f, -0.5f).contains({inner.right(), inner.top()});
}

/// A popup either leaves a button alone or covers all of it.
void expectCleanOver(const Rect& popup, const Node& button) {
    const Rect box = button.worldBox();
    // A button that is partly covered is what fails here: it would look cut off beside the popup.
    EXPECT_TRUE(!popup.intersects(box) || covers(popup, box)) << button.name();
}

TEST(RummyTableLayout, TheDiscardsShowReadableRanksClearOfTheTopBar) {
    for (const Size shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        FiveSeats five(shape);
        five.table->pokerGameStart(samples::snapshot());
        five.app.advance(3);
        // Both decks' spades, the longest row there can be, and a card of every other row.
        RmGameData->HistoryCards = {0x21, 0x11, 0x01, 0x41};
        // Adds 0x31 to 0x3D twice, which makes 26 cards of one suit beside the four set above. The
        // list is filled before the popup is opened, so that the popup is built from it.
        for (int deck = 0; deck < 2; ++deck)
            for (Card rank = 1; rank <= 13; ++rank)
                RmGameData->HistoryCards.push_back(0x30 + rank);
        five.app.tap("btnHistoryOpen");
        five.app.settle();

        const Rect panel = five.app.get("contentBg").worldBox();
        for (const auto* name : {"btnChat", "btnTips", "btnRule", "btnSetting"})
            expectCleanOver(panel, five.app.get(name));
        std::vector<const RmCard*> cards;
        // The cards sit in a container beside the panel's background, so the search goes up to
        // their common parent first.
        collectCards(five.app.get("contentBg").parent()->get("container"), cards);
        // 4 + 26 cards. A row that drops what does not fit would be noticed here.
        ASSERT_EQ(cards.size(), 30U);
        expectReadableRanks(cards);
        for (const RmCard* card : cards)
            EXPECT_TRUE(covers(panel, card->worldBox())) << int(card->getCardValue());
    }
}

TEST(RummyTableLayout, TheResultShowsReadableRanksInsideTheirRows) {
    for (const Size shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        FiveSeats five(shape);
        five.table->pokerGameOver(samples::result(4));
        // By now the payout is over and the result layer is up.
        five.app.advance(2.5);

        const Rect popup = five.app.get("contentBg").worldBox();
        for (const auto* name : {"btnChat", "btnTips", "btnRule", "btnSetting", "btnBackLobby"})
            expectCleanOver(popup, five.app.get(name));
        int rows = 0;
        for (const Node* row : five.app.get<ListView>("listview").items()) {
            ++rows;
            std::vector<const RmCard*> cards;
            collectCards(row->get("cards"), cards);
            // An empty row would satisfy every check in the loop below.
            ASSERT_FALSE(cards.empty());
            expectReadableRanks(cards);
            const Rect band = row->worldBox();
            // The left edge of the score column, which the last card of a row must not reach.
            const float score = row->get("score").worldBox().x;
            for (const RmCard* card : cards) {
                EXPECT_GE(card->worldBox().y, band.y);
                EXPECT_LE(card->worldBox().top(), band.top());
                EXPECT_LT(card->worldBox().right(), score);
            }
        }
        EXPECT_EQ(rows, 5);
    }
}

} // namespace
} // namespace zq::rummy
