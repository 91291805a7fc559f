/*
 * Puts a hand of rummy cards on screen in a driven app and lets a test tap, drag and press by card
 * or node name. Each gesture settles before it returns, so the checks that follow see the hand at
 * rest. Discard events collect in one list for the whole test, and a later deal does not empty it.
 */
#pragma once

#include "app/zelqorix/rummy/model/Grouping.h"
#include "driver/AppDriver.h"
#include "driver/RummyHandRig.h"

#include <gmock/gmock.h>

namespace zq::rummy {

class HandFixture : public testing::Test {
protected:
    /// Fourteen cards that finish with the six of spades.
    static constexpr auto kWinning = "Qs Ks As | 4d 5d 7c | 9h 9s 9d | 2c 2d 2h 2s | 6s";

    void deal(std::string_view cards, RoundState state = RoundState::STATE_CHU) {
        // Points at the latest hand only, so a copy of the pointer kept across deals would still
        // name the earlier one.
        rig = &app.show<RummyHandRig>(cards, state);
    }
    void tap(std::string_view card) {
        app.tapAt(rig->grip(card));
        app.settle();
    }
    void dragTo(std::string_view card, Vec2 world) {
        app.drag(rig->grip(card), world, 0.5);
        app.settle();
    }
    void dragOnto(std::string_view card, std::string_view zone) { dragTo(card, app.get(zone).worldBox().center()); }
    void press(std::string_view button) {
        app.tap(button);
        app.settle();
    }

    /// Both in the record and on screen.
    void expectHand(const Groups& groups) const {
        EXPECT_EQ(RmGameData->GroupData, groups);
        Group shown;
        for (const RmCard* view : rig->cardViews())
            shown.push_back(view->getCardValue());
        EXPECT_EQ(shown, cardsOf(groups));
    }
    void expectHand(std::string_view cards) const { expectHand(parseHand(cards)); }

    AppDriver app;
    RummyHandRig* rig = nullptr;
    std::vector<MyDiscard> discards;
    // Members are built in this order and destroyed in reverse, so the app exists before its
    // services are asked for and the subscription goes before the list it fills.
    Subscription listening = services()
                                 .require(GlobalEventManager)
                                 .addListener(RmConstant::EVENT_IMMEDIATELY_FINISH12,
                                              [this](const MyDiscard& discard) { discards.push_back(discard); });
};

} // namespace zq::rummy
