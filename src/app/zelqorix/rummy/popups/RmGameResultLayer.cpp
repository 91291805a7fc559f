/*
 * Shows a game's result as a popup with one row for each player, the final hand drawn in it as
 * small cards. The rows read general record fields in a special sense: canFriend is the result
 * code, fan the score, hitHorseCount the amount won or lost, and desc the grouped hand. onCreate
 * fills the list before it places the panel, because filling may shrink the panel and so move the
 * top edge that the placing goes by.
 */
#include "app/zelqorix/rummy/popups/RmGameResultLayer.h"

#include "app/global/GameGlobal.h"
#include "app/global/format/DisplayText.h"
#include "app/global/format/Money.h"
#include "app/global/format/Validators.h"
#include "app/widgets/Countdown.h"
#include "app/zelqorix/rummy/hand/RmCard.h"
#include "app/zelqorix/rummy/model/RmUtils.h"
#include "app/zelqorix/rummy/table/RmTableExits.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

#include <fmt/format.h>

namespace zq::rummy {
namespace {

constexpr double kNameWidth = 15;
constexpr Color kGain = Color::rgb(0x56E39A);
constexpr Color kLoss = Color::rgb(0xFF8590);
/// The band of the table's top bar, and what the popup leaves above it when it covers the bar.
constexpr float kTopBarHeight = 92;
constexpr float kTopMargin = 10;

std::string_view resultText(int code) {
    switch (code) {
    case kWin: return "WIN";
    case kLose: return "LOSE";
    case kDrop: return "DROP";
    default: return "";
    }
}

void showHand(Node& holder, const std::string& grouping) {
    constexpr float kScale = 0.38f;
    constexpr float kFirstX = 30;
    constexpr float kCardStep = 22.5f;
    constexpr float kGroupStep = 55;

    float x = kFirstX;
    // Without a grouping the row still gets a full hand: one group of kHandSize cards of value 0.
    for (const Group& group : grouping.empty() ? Groups{Group(kHandSize)} : SplitGroup(grouping)) {
        for (const Card& card : group) {
            RmCard& view = holder.add<RmCard>(card);
            view.setScale(kScale);
            view.setPosition({x, 0});
            // Compared by address, not by value, since a group may hold the same card twice and
            // only its last one lies uncovered.
            if (&card != &group.back())
                view.hideFigure();
            x += kCardStep;
        }
        // The loop has already stepped past the last card, so only the difference is added: cards
        // at 30, 52.5 and 75 leave x at 97.5, and the next group starts at 130, which is 75 + 55.
        if (!group.empty())
            x += kGroupStep - kCardStep;
    }
}

void fillRow(Node& row, const SimplePlayer& player) {
    row.get("selfFlag").setVisible(player.playerIndex == g_gameGlobal->getMyselfInfo().playerIndex);
    row.get<Label>("nickname").setText(cutStringLength(RejectChinese(player.playerName), kNameWidth));
    row.get<Label>("result").setText(resultText(player.canFriend));
    row.get("result").setVisible(player.canFriend != kWin);
    row.get("winFlag").setVisible(player.canFriend == kWin);
    row.get<Label>("score").setText(fmt::to_string(player.fan));

    auto& amount = row.get<Label>("amount");
    amount.setText(TransformGold(player.hitHorseCount));
    if (player.hitHorseCount != 0)
        amount.setTextColor(player.hitHorseCount > 0 ? kGain : kLoss);
    showHand(row.get("cards"), player.desc);
}

} // namespace

RmGameResultLayer::RmGameResultLayer(std::vector<SimplePlayer> players, int seconds)
    : ZoomPopup(RmConstant::csb("GameResultLayer.csb")), players_(std::move(players)), seconds_(seconds) {}

void RmGameResultLayer::onCreate() {
    createResoueceBinding({
        {"btnClose", [this] { close(); }},
        {"btnSwitchTable", switchTable},
        {"btnExitGame", askToLeaveTable},
    });
    refreshResultList();
    keepClearOfTheTopBar();
    startClock();
    showZoom(contentBg_);
}

void RmGameResultLayer::refreshResultList() {
    auto& list = get<ListView>("listview");
    const Node& model = get("Template");
    // The list follows the popup's height, which closes up over the rows that nobody needs.
    const float spare = list.size().height - model.size().height * static_cast<float>(players_.size());
    // Only ever shrinks: a list 500 high with three rows of 80 takes 260 off the panel, while
    // seven rows give -60, which counts as 0.
    contentBg_.setSize({contentBg_.size().width, contentBg_.size().height - std::max(0.f, spare)});
    for (const SimplePlayer& player : players_)
        fillRow(list.pushClone(model), player);
}

void RmGameResultLayer::keepClearOfTheTopBar() {
    // Centred on a screen a little taller than itself, the panel would cut through the top bar's buttons: it covers
    // their whole row instead, as it does at 16:9.
    const float screen = get("bg").size().height;
    const float top = contentBg_.boundingBox().top();
    // On a screen 720 high, a top edge between 628 and 710 is lifted to 710; at 628 or lower the
    // panel already stays below the bar.
    if (top > screen - kTopBarHeight && top < screen - kTopMargin)
        contentBg_.setY(contentBg_.position().y + screen - kTopMargin - top);
}

void RmGameResultLayer::startClock() {
    countDown(
        *this, seconds_,
        [&tips = get<Label>("nextTips")](int seconds) {
            tips.setText(fmt::format("Next game start in {} seconds", seconds));
        },
        [this] { removeFromParent(); });
}

} // namespace zq::rummy
