/*
 * Adds pages of a rummy hand during play, of the card history, and of every page of the rules.
 * Hands are written as text with bars between the groups and are shown by RummyHandRig, whose grip
 * gives the point at which a named card can be tapped or dragged. Events and history cards are
 * supplied after the rig is up, and taps come last.
 */
#include "gallery/Pages.h"

#include "app/rules/RummyRuleLayer.h"
#include "app/zelqorix/rummy/popups/RmHistoryLayer.h"
#include "driver/RummyHandRig.h"

#include <fmt/format.h>

namespace zq {
namespace {

using namespace rummy;
using namespace rummy::RmConstant;

// Fourteen cards: thirteen, and the 6s in a group of its own at the end. The hand in
// rummy-hand-group has thirteen.
constexpr auto kDrawnHand = "Qs Ks As | 4d 5d 7c | 9h 9s 9d | 2c Jh Td J2 | 6s";

void addHandPages(Pages& pages) {
    pages.push_back({"rummy-hand-discard", [](AppDriver& app) {
                         app.tapAt(app.show<RummyHandRig>(kDrawnHand, STATE_CHU).grip("6s"));
                         app.settle();
                     }});
    pages.push_back({"rummy-hand-group", [](AppDriver& app) {
                         const auto& rig =
                             app.show<RummyHandRig>("Qs J1 As | Kh Kc Kd | 8h 3c | Qd | Jc | 2c 5h Ts", STATE_MO);
                         // The score and the button state are sent as events after the rig is
                         // shown, and before the two taps.
                         postEvent(EVENT_REFRESH_DROP_SCORE, {20});
                         postEvent(EVENT_REFRESH_SINGLE_BTN, {BtnUpdate::Drop, true});
                         // The two tapped cards come from different groups, one from the pair and
                         // one from the last three.
                         app.tapAt(rig.grip("3c"));
                         app.tapAt(rig.grip("2c"));
                         app.settle();
                     }});
    pages.push_back({"rummy-hand-drag", [](AppDriver& app) {
                         const Vec2 from = app.show<RummyHandRig>(kDrawnHand, STATE_CHU).grip("Jh");
                         const Vec2 to = app.get("openDeck").worldBox().center() - Vec2{20, 30};
                         // The press is never released, so the card is still held above the open
                         // deck when the page settles. The path is split into four moves, at each
                         // quarter of the way, to act like a finger sliding and not jumping.
                         input().press(from);
                         for (const float part : {0.25f, 0.5f, 0.75f, 1.f})
                             input().move(mix(from, to, part));
                         app.settle();
                     }});
    pages.push_back({"rummy-history", [](AppDriver& app) {
                         app.show<RummyHandRig>(kDrawnHand, STATE_MO);
                         // RmHistoryLayer gets no argument, so the cards are put into RmGameData
                         // before it opens.
                         RmGameData->HistoryCards = parseCards("3h 9c 4h J1 Ks Td 7s Qh 2d 8s Ac 5d Jc 6h Th 4s 9c");
                         app.open<RmHistoryLayer>();
                     }});
}

} // namespace

void addRummyHandPages(Pages& pages) {
    addHandPages(pages);
    // Rules pages count from 1 up to and including kPageCount. The number is captured by value,
    // since the loop is over when a page is built.
    for (int number = 1; number <= RummyRuleLayer::kPageCount; ++number)
        pages.push_back(overRoom(fmt::format("rummy-rules-{}", number), [number](AppDriver& app) {
            app.open<RummyRuleLayer>().fixLeftBtnListStatus(number);
        }));
}

} // namespace zq
