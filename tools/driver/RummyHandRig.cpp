/*
 * Turns short card texts into card values and builds a rummy table around one hand. The
 * constructor fills the shared RmGameData first, then places the seat, the piles and the hand
 * node, and only then lets the hand lay itself out. The lookups below it read the finished views
 * and change nothing.
 */
#include "driver/RummyHandRig.h"

#include "app/global/format/Strings.h"
#include "app/zelqorix/rummy/hand/RmButtonsLayer.h"
#include "app/zelqorix/rummy/players/RmTablePlayerBase.h"
#include "app/zelqorix/rummy/table/RmTablePicture.h"
#include "engine/scene/Director.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace zq::rummy {

// The value is suit index times 16 plus rank index: "7h" gives 2 * 16 + 7 = 0x27. The dash in the
// rank text fills index 0, so that an ace counts 1.
Group parseCards(std::string_view text) {
    Group cards;
    for (const std::string& word : split(text, ' ')) {
        // Jokers are matched first, because their J would otherwise be read as the rank of a jack.
        if (word == "J1" || word == "J2")
            cards.push_back(word == "J1" ? kSmallJoker : kBigJoker);
        else if (!word.empty())
            cards.push_back(static_cast<Card>(std::string_view("dchs").find(word[1]) * 16 +
                                              std::string_view("-A23456789TJQK").find(word[0])));
    }
    return cards;
}

// The spaces beside a bar come out of the split as empty words, which parseCards skips.
Groups parseHand(std::string_view text) {
    Groups groups;
    for (const std::string& group : split(text, '|'))
        groups.push_back(parseCards(group));
    return groups;
}

RummyHandRig::RummyHandRig(std::string_view cards, RoundState state) : ViewBase(RmConstant::csb("GameBaseView.csb")) {
    // record_ is initialised before this body runs, so openGameData() has been called by now.
    TableData& data = *RmGameData;
    data.WildValue = parseCards("7h").front();
    data.WildCheck = true;
    data.GroupData = parseHand(cards);
    data.CurState = state;
    data.curOptPosState = RmConstant::MY_VID;
    data.dizhu = 5;

    // The felt that the table shows on this screen, so that the hand stands where a player sees it.
    get<Sprite>("table").setImage(tablePicture(director().visibleSize().height));
    get("roomInfo").setVisible(false);
    Node& seats = get("playerPos");
    data.tablePlayers[RmConstant::MY_VID] = seats.add<RmTablePlayerBase>(
        RmTablePlayerBase::Params{.posState = RmConstant::MY_VID,
                                  .headPos = get("player_1").position(),
                                  .playerInfo = SimplePlayer{.playerName = "Asha", .headImg = 4},
                                  .headParentNode = seats});

    // The name "card" is what cardOn() looks up, so this loop must precede its uses below.
    for (const auto* zone : {"closedDeck", "finishSlot", "openDeck"}) {
        auto& card = get(zone).add<RmCard>();
        card.setName("card");
        card.setPosition(get(zone).size().center());
        card.setScale(HandRow::kDeckScale);
    }
    cardOn("finishSlot").setVisible(false);
    cardOn("openDeck").refreshCard(parseCards("9c").front());

    Node& middle = get("panelMidOperation");
    middle.setVisible(true);
    data.HandCards = middle.add<RmHandCardNode>(RmHandCardNode::Params{.posAdd = get("handCardsPos").position(),
                                                                       .ZoneXB = get("finishSlot"),
                                                                       .CardXB = cardOn("finishSlot"),
                                                                       .ZoneQP = get("openDeck"),
                                                                       .CardQP = cardOn("openDeck")});
    middle.add<RmButtonsLayer>(get("operationPos").position());
    // hand() reads data.HandCards, which must therefore be set before this call.
    hand().initHandCards();
}

std::vector<RmCard*> RummyHandRig::cardViews() const {
    std::vector<RmCard*> views;
    // The cast to a reference throws std::bad_cast if a child is not a card.
    for (Node* child : get("containerCard").children())
        views.push_back(&dynamic_cast<RmCard&>(*child));
    return views;
}

Vec2 RummyHandRig::grip(std::string_view card) const {
    const auto views = cardViews();
    // Of two equal cards, the leftmost is taken.
    const auto view = std::ranges::find(views, parseCards(card).front(), &RmCard::getCardValue);
    if (view == views.end())
        throw std::runtime_error("the hand has no " + std::string(card));
    return (*view)->toWorld({HandRow::kCardStep / 2, HandRow::kRestLine});
}

} // namespace zq::rummy
