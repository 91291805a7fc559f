#include "TableFixture.h"
#include "app/language/Language.h"
#include "app/lobby/SettingLayer.h"
#include "app/zelqorix/rummy/popups/RmGameResultLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

#include <fmt/format.h>

namespace zq::rummy {
namespace {

using namespace RmConstant;
using namespace testing;

constexpr int kGames = 10;
/// My first turn of a game begins with the deal, and its clock a little later. When the clock runs out, the turn
/// still has a card to draw and one to discard.
constexpr double kLongestTurn = 34;

Group hand() {
    return TableFixture::hand();
}

/// With the finish slot.
std::size_t held() {
    return hand().size() + (RmGameData->DeclareCard != 0);
}

bool myDrawIsDue() {
    return RmUtils::isMyTurn() && RmGameData->CurState == STATE_MO;
}

/// The state outlasts the hand while a game's result is paid out.
bool myDiscardIsDue() {
    return RmUtils::isMyTurn() && RmGameData->CurState == STATE_CHU && !hand().empty();
}

std::size_t selectedCount() {
    return std::ranges::count_if(TableFixture::handViews(), &RmCard::getSelected);
}

/// Plays the offline round from the lobby as a careless player would: out of turn, twice over, in the middle of the
/// deal, and sometimes not at all. The table must add up after every move, and the cards in every frame.
class RoughPlay : public TestWithParam<std::uint64_t> {
protected:
    RoughPlay() : app("{}", {.seed = GetParam()}), dice_(GetParam()) {}

    void SetUp() override {
        ASSERT_TRUE(app.waitUntil([] { return director().runningScene()->name() == Screens::kLoginScene; }));
        app.settle();
        app.tap("btnGuest");
        app.settle();
        app.tap("btnRummy");
        app.advance(0.5);
        ASSERT_TRUE(RmGameData);
        turnBegan_ = wallClock().now();
        watch_ = scheduler().everyFrame([this](double) { watch(); });
    }

    /// One move, and the time that it takes.
    void step() {
        // What the frame has changed after the watch saw it.
        watch();
        if (!app.boxText().empty())
            return answerBox();
        if (app.find<RmGameResultLayer>())
            return useResult();
        if (hand().empty()) {
            // Between games, and while the cards are dealt.
            constexpr std::array kMoves{&RoughPlay::tapPile, &RoughPlay::tapPilesTwice, &RoughPlay::goBack,
                                        &RoughPlay::openSettings, &RoughPlay::wait};
            return (this->*dice_.pick(kMoves))();
        }
        constexpr std::pair<int, void (RoughPlay::*)()> kMoves[] = {
            {40, &RoughPlay::play},     {8, &RoughPlay::tapPile},      {6, &RoughPlay::tapPilesTwice},
            {12, &RoughPlay::dragCard}, {6, &RoughPlay::tapCard},      {10, &RoughPlay::pressButton},
            {4, &RoughPlay::goBack},    {4, &RoughPlay::openSettings}, {2, &RoughPlay::letTheClockRunOut},
            {8, &RoughPlay::wait}};
        int roll = dice_.between(0, 99);
        (this->*std::ranges::find_if(kMoves, [&](const auto& move) { return (roll -= move.first) < 0; })->second)();
    }

    /// What must hold once a move has settled. The bus delivers one event at a time, so the buttons follow a move a
    /// few ticks later, and a card in flight takes its effect when it lands: only what stays counts.
    void check() {
        app.advance(0.2);
        if (!faults().empty())
            app.advance(0.25);
        EXPECT_THAT(faults(), IsEmpty());
    }

    [[nodiscard]] std::vector<std::string> faults() const {
        std::vector<std::string> found;
        const auto expect = [&](bool holds, std::string_view fault) {
            if (!holds)
                found.emplace_back(fault);
        };
        expect(!glows("closedDeck") || myDrawIsDue(), "the closed deck glows out of my draw");
        expect(!glows("openDeck") || myDrawIsDue() || myDiscardIsDue(), "the open deck glows out of my turn");

        const std::size_t selected = selectedCount();
        const bool oneToDiscard = myDiscardIsDue() && selected == 1;
        expect(!app.shows("btnDiscard") || oneToDiscard, "Discard stays");
        expect(!app.shows("btnFinish") || oneToDiscard, "Finish stays");
        expect(!app.shows("btnGroup") || selected > 1, "Group stays");
        expect(!app.shows("btnDrop") || myDrawIsDue(), "Drop stays");
        expect(!app.shows("btnDeclare"), "Declare shows");

        if (!hand().empty()) {
            expect(std::ranges::is_permutation(hand(), cardsOf(RmGameData->GroupData)), "the hand shows other cards");
            expect(held() == 13 || held() == 14, "I hold neither 13 cards nor 14");
            expect(RmGameData->GroupData.size() <= kMaxGroups, "the hand has too many groups");
        }
        return found;
    }

    [[nodiscard]] int gamesPlayed() const { return std::max(deals_ - 1, 0); }

    ClientDriver app;

private:
    [[nodiscard]] bool glows(std::string_view pile) const {
        return app.get(fmt::format("{}/statusFlag", pile)).visible();
    }
    [[nodiscard]] bool cardsInFlight() const {
        return std::ranges::any_of(app.get("panelMidOperation").children(),
                                   [](const Node* node) { return node->name() == "flyingCard" && node->visible(); });
    }
    [[nodiscard]] Vec2 centreOf(std::string_view name) const { return app.get(name).worldBox().center(); }

    /// In every frame: deals, the beginnings of my turns, and that every turn ends.
    void watch() {
        if (!RmGameData)
            return;
        const bool dealt = !hand().empty();
        if (std::exchange(dealt_, dealt) != dealt && dealt) {
            ++deals_;
            turnsOfThisGame_ = 0;
            EXPECT_EQ(selectedCount(), 0u) << "a card is left raised at the deal";
        }
        const bool atMyDraw = dealt && myDrawIsDue();
        if (!std::exchange(atMyDraw_, atMyDraw) && atMyDraw)
            checkMyTurnBegins();

        const double now = wallClock().now();
        if (std::exchange(turn_, RmGameData->curOptPosState) != turn_) {
            turnBegan_ = now;
        } else if (now - turnBegan_ >= kLongestTurn) {
            ADD_FAILURE() << "the turn of seat " << turn_ << " never ends";
            turnBegan_ = now;
        }
    }

    /// Nothing is lost or made twice: from one turn of mine to the next, the cards in my hand, on the finish slot and
    /// on the open deck gain the opponent's discard, and the card that I drew from the closed deck, if I did.
    void checkMyTurnBegins() {
        // A tap in the frame in which my turn began has sent a card on its way already.
        if (cardsInFlight()) {
            turnsOfThisGame_ = 0;
            return;
        }
        EXPECT_EQ(held(), 13u);
        ASSERT_FALSE(RmGameData->HistoryCards.empty());
        const auto& openDeck = app.get<RmCard>("CardQP");
        EXPECT_TRUE(openDeck.shown());
        EXPECT_EQ(openDeck.getCardValue(), RmGameData->HistoryCards.back());

        std::vector<Card> cards = hand();
        cards.insert(cards.end(), RmGameData->HistoryCards.begin(), RmGameData->HistoryCards.end());
        if (RmGameData->DeclareCard)
            cards.push_back(RmGameData->DeclareCard);
        std::ranges::sort(cards);
        if (turnsOfThisGame_++ > 0) {
            EXPECT_TRUE(std::ranges::includes(cards, inPlay_)) << "a card was lost";
            EXPECT_THAT(cards.size() - inPlay_.size(), AnyOf(1u, 2u)) << "a card was made twice";
        }
        inPlay_ = std::move(cards);
    }

    void answerBox() {
        const std::string question = app.boxText();
        const bool leaves = question == Language::TIPS_RUMMY_LEAVE_2 || question == Language::TIPS_LEAVEROOM2 ||
                            question == Language::isExitGame;
        const auto button = leaves || dice_.between(0, 1) ? "cancelBtn" : "confirmBtn";
        app.settle();
        // The turn may have passed meanwhile, and taken the question with it.
        if (app.boxText() == question) {
            app.tap(button);
            app.settle();
        }
    }

    void useResult() {
        constexpr std::array kButtons{"btnClose", "btnSwitchTable", "btnExitGame", ""};
        if (const std::string_view button = dice_.pick(kButtons); !button.empty())
            app.tap(button);
        app.advance(dice_.real(0, 1.5f));
    }

    /// A turn as it should be played: the glowing pile gives a card, and the card goes again.
    void play() {
        if (glows("closedDeck")) {
            const bool fromOpenDeck = glows("openDeck") && dice_.between(0, 2) == 0;
            app.tapAt(centreOf(fromOpenDeck ? "openDeck" : "closedDeck"));
            app.advance(0.8);
            EXPECT_EQ(held(), 14u) << "a glowing pile gave no card";
            return;
        }
        if (!myDiscardIsDue() || held() != 14)
            return app.advance(0.3);

        const std::size_t pile = RmGameData->HistoryCards.size();
        const std::size_t index = dice_.between(0, static_cast<int>(hand().size()) - 1);
        if (selectedCount() == 0 && dice_.between(0, 1)) {
            app.tapAt(TableFixture::gripOf(index));
            app.settle();
            // My clock may have run out meanwhile.
            if (!myDiscardIsDue())
                return;
            ASSERT_TRUE(app.shows("btnDiscard")) << "a selected card cannot be discarded";
            app.tap("btnDiscard");
        } else {
            app.drag(TableFixture::gripOf(index), centreOf("openDeck"));
        }
        app.advance(0.8);
        // The last discard of a game ends it at once.
        if (!hand().empty()) {
            EXPECT_EQ(held(), 13u) << "the discard left the card in the hand";
            EXPECT_GT(RmGameData->HistoryCards.size(), pile);
        }
    }

    void tapPile() { app.tapAt(centreOf(dice_.between(0, 1) ? "openDeck" : "closedDeck")); }

    void tapPilesTwice() {
        for (const auto pile : {"closedDeck", "openDeck"}) {
            const Vec2 point = centreOf(pile);
            for (int tap = 0; tap < 2; ++tap) {
                input().press(point);
                input().release(point);
            }
            app.advance();
        }
    }

    [[nodiscard]] Vec2 anyCard() { return TableFixture::gripOf(dice_.between(0, static_cast<int>(hand().size()) - 1)); }

    void dragCard() {
        const Vec2 from = anyCard();
        const std::array targets{centreOf("openDeck"), centreOf("finishSlot"), anyCard(),
                                 Vec2{dice_.real(0, 1280), dice_.real(0, 720)}};
        app.drag(from, dice_.pick(targets), dice_.real(0.03f, 0.3f));
    }

    void tapCard() { app.tapAt(anyCard()); }

    /// Whether it shows or not.
    void pressButton() {
        constexpr std::array kButtons{"btnFinish", "btnDrop", "btnSort", "btnGroup", "btnDiscard"};
        app.tapAt(centreOf(dice_.pick(kButtons)));
    }

    void goBack() {
        if (dice_.between(0, 1))
            app.press(Key::Back);
        else
            app.tapAt(centreOf("btnBackLobby"));
    }

    void openSettings() {
        app.tapAt(centreOf("btnSetting"));
        app.advance(dice_.real(0.3f, 2));
        if (app.find<SettingLayer>() && app.shows("closeBtn"))
            app.tapAt(centreOf("closeBtn"));
    }

    /// Past the moment when the turn must be over, if it is mine.
    void letTheClockRunOut() {
        const double left = turnBegan_ + kLongestTurn + 0.5 - wallClock().now();
        app.advance(RmUtils::isMyTurn() ? left : dice_.real(30, 34));
    }

    void wait() { app.advance(dice_.real(0, 1.5f)); }

    Random dice_;
    Subscription watch_;
    bool dealt_ = false;
    bool atMyDraw_ = false;
    int deals_ = 0;
    int turnsOfThisGame_ = 0;
    /// Sorted.
    std::vector<Card> inPlay_;
    /// The screen seat.
    int turn_ = 0;
    double turnBegan_ = 0;
};

TEST_P(RoughPlay, TenGamesInARowNeitherStallNorLoseACard) {
    for (int move = 0; gamesPlayed() < kGames; ++move) {
        ASSERT_LT(move, 5000) << "only " << gamesPlayed() << " games were played";
        SCOPED_TRACE(fmt::format("move {}, game {}", move, gamesPlayed() + 1));
        step();
        check();
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoughPlay, Values(1, 2));

} // namespace
} // namespace zq::rummy
