/*
 * Shows the three cards of one seat, from dealing through turning up to the tag with the hand type
 * or last move. fillCards() draws the faces, and flip() then turns up cards that were drawn but
 * not yet turned. The flags on each card carry the state between these calls. The local seat
 * differs: its wild cards are drawn with their own faces first and become jokers in flip(), while
 * other seats get the joker at once.
 */
#include "app/zelqorix/teenpatti/widgets/TpHandCardNode.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/language/FillText.h"
#include "app/network/EventManager.h"
#include "app/zelqorix/teenpatti/model/TpGameData.h"
#include "app/zelqorix/teenpatti/utils/TpCards.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace zq::teenpatti {
namespace {

using namespace TpConstant;

constexpr Color kGrey{127, 127, 127};
constexpr double kHalfTurnSeconds = 0.1;
constexpr double kJokerDelay = 1;
constexpr int kJack = 11;
constexpr int kKing = 13;
// The other seats' hands stand smaller, so their tag is drawn larger.
constexpr float kFarTagHeight = 71;
constexpr float kFarTagFontSize = 50;

bool isPrintedJoker(std::uint8_t card) {
    return std::ranges::count(JOKER_CARDS, card) > 0;
}

// The high four bits are the suit and the low four the rank: 28 is suit 1, rank 12. A 0 has rank 0
// and no face, so it can stand for an unknown card.
bool hasFace(std::uint8_t card) {
    return isPrintedJoker(card) || (card / 16 <= COLOR_BLACK && card % 16 >= 1 && card % 16 <= kKing);
}

void setPicture(Node& card, std::string_view part, std::string_view picture) {
    card.get<Sprite>(part).setImage(pokerRes(picture));
}

void drawJoker(Node& card) {
    // Whichever joker the card is, the first entry supplies the pictures.
    const auto& [mark, figure] = CARD_SHOW_JOKER.front();
    setPicture(card, "img_scolor", mark);
    setPicture(card, "img_bcolor", figure);
    card.get("img_scolor").setRelativePosition({.ratio = CARD_ATTRIBUTE.Pos.spjoker});
    card.get("img_cvalue").setVisible(false);
}

void drawSuited(Node& card, int suit, int rank) {
    // Jack, queen and king have their own figures, at index 0, 1 and 2; lower ranks show a large
    // suit sign.
    setPicture(card, "img_bcolor", rank >= kJack ? CARD_BIG_JQK[suit][rank - kJack] : CARD_ATTRIBUTE.BigColor[suit]);
    setPicture(card, "img_scolor", CARD_ATTRIBUTE.SmallColor[suit]);
    setPicture(card, "img_cvalue", fillText(CARD_ATTRIBUTE.CardValue[suit], rank));
    card.get("img_scolor").setRelativePosition({.ratio = CARD_ATTRIBUTE.Pos.sp});
    card.get("img_cvalue").setRelativePosition({.ratio = CARD_ATTRIBUTE.Pos.vp});
}

void showSide(Node& card, bool face) {
    card.get("img_frame").setVisible(face);
    card.get("img_back").setVisible(!face);
}

/// Turns a card from its back to its face; `edgeOn` runs in between.
Action turnUp(Node& card, std::function<void()> edgeOn) {
    // The angle jumps from 90 to 270 while the card is edge on, so the jump is not seen and the
    // face ends at a full turn the right way round.
    return {act::call([&card] { showSide(card, false); }), act::flip(kHalfTurnSeconds, 0, 90),
            act::call(std::move(edgeOn)), act::flip(kHalfTurnSeconds, 270, 360)};
}

} // namespace

TpHandCardNode::TpHandCardNode(int posState) : baseLayer(RESOURCE_FILENAME), posState_(posState) {
    for (std::size_t i = 0; i < kCards; ++i) {
        Node& node = get(fmt::format("handcard{}", i + 1));
        // The layout's place, scale and rotation are kept because dealing moves the cards away and
        // has to bring them back.
        cards_[i] = {.node = &node, .position = node.position(), .scale = node.scale(), .rotation = node.rotation()};
    }
    if (posState_ == MY_VID) {
        const Vec2 under = get("node_mytag").position();
        get("cardTypeImg").setPosition(under);
        get("operationImg").setPosition(under);
    }
}

// Without a position the hand is hidden and keeps its old place and scale.
void TpHandCardNode::initCardPos(std::optional<Vec2> pos, float scale) {
    setVisible(pos.has_value());
    if (pos) {
        setPosition(*pos);
        setScale(scale);
    }
}

void TpHandCardNode::playInitCardAni(Vec2 pos, float scale) {
    for (const Card& card : cards_)
        card.node->setVisible(false);
    setPosition(pos);
    setScale(scale);
}

void TpHandCardNode::playSendCardsAmt(int posState, Vec2 oriPos) {
    // Deals seat after seat, 0.05 seconds a card. With three cards a hand, seat 1 starts at 0.05,
    // 0.10 and 0.15 and seat 2 at 0.20, 0.25 and 0.30.
    int turn = (posState - 1) * HAND_CARD_NUM;
    for (const Card& card : cards_) {
        card.node->setVisible(true);
        card.node->setPosition(card.node->parent()->toLocal(oriPos));
        // The callback refers to the element in cards_, not to a loop copy, so it still holds when
        // the card lands.
        card.node->run({act::delay(++turn * 0.05), act::moveTo(0.5, card.position), act::call([&card] {
                            card.node->setRotation(card.rotation);
                            card.node->setScale(card.scale);
                        })});
    }
}

void TpHandCardNode::fillCards(std::span<const std::uint8_t> cardsData, bool isGray, WildMarks isGuiTable) {
    const bool mine = posState_ == MY_VID;
    if (cardsData.empty() && mine && g_gameGlobal->getCurMainGameRule() == g_gameConstant::GAME_PLAY_RULE_ZQX_JOKER) {
        // Everybody holds one joker, so it is no secret even to a blind player.
        cardsData = {&JOKER_SMALL, 1};
        // Counts as turned already, so flip() does not turn up a joker that lies open.
        cards_.front().turned = true;
    }
    for (std::size_t i = 0; i < kCards; ++i) {
        Card& card = cards_[i];
        // Places beyond the end of the list stay face down, so a short or empty list is allowed.
        const bool faceUp = i < cardsData.size() && hasFace(cardsData[i]);
        if (isGray)
            setPicture(*card.node, "img_back", "poker_back_grey.png");
        card.node->get("img_back").setVisible(!faceUp);
        if (!faceUp)
            continue;
        // A face is drawn once. Later calls can still change its tint, but not its value or its
        // wild mark.
        if (!card.drawn) {
            drawFace(card, cardsData[i], isGuiTable[i]);
            // Drawing the last of the player's own cards means the hand is known, so the button
            // for seeing it has to go.
            if (mine && i + 1 == kCards)
                services().require(GlobalEventManager).onEvent(EVENT_HIDE_SHOW_BTN_SEE, {.isShow = false});
        }
        card.node->setColor(isGray ? kGrey : kWhite);
    }
}

void TpHandCardNode::drawFace(Card& card, std::uint8_t value, bool marked) const {
    const bool wild = TpUtils::isLaizi(value);
    // A wild card of the local seat keeps its suit and rank here and is marked for flip() to
    // change. At another seat the same card is drawn as a joker straight away and needs no second
    // turn.
    const bool joker = isPrintedJoker(value) || (wild && posState_ != MY_VID);
    if (joker)
        drawJoker(*card.node);
    else
        drawSuited(*card.node, value / 16, value % 16);
    card.node->get("img_mask").setVisible(marked);
    card.drawn = true;
    card.becomesJoker = wild && !joker;
}

void TpHandCardNode::flip() {
    // Without a table or a list of wild cards, nothing changes into a joker.
    const bool wildRound = gamedata && !gamedata->laiziList.empty();
    for (std::size_t i = 0; i < kCards; ++i) {
        Card& card = cards_[i];
        Node& node = *card.node;
        // A card that nobody knows has no face to turn up.
        if (card.drawn && !std::exchange(card.turned, true)) {
            showSide(node, false);
            // The cards start 0.1 seconds apart and take 0.2 to turn, so the third is done at 0.5,
            // well before the joker turn at kJokerDelay.
            node.run({act::delay(0.1 * (i + 1)), turnUp(node, [&node] { showSide(node, true); })});
        }
        if (wildRound && card.becomesJoker) {
            node.run({act::delay(kJokerDelay), turnUp(node, [&node] {
                          drawJoker(node);
                          showSide(node, true);
                      })});
        }
    }
}

void TpHandCardNode::showMask() {
    // Tints backs and faces alike; a later fillCards() without grey whitens the face-up ones
    // again.
    for (const Card& card : cards_)
        card.node->setColor(kGrey);
}

void TpHandCardNode::showCardType(int cardType) {
    // A type without a picture hides both tags. This and showOperation() each hide the other's
    // tag, since at the local seat the two share one place.
    const auto picture = getCardType(cardType);
    get("operationImg").setVisible(false);
    get("cardTypeImg").setVisible(picture.has_value());
    if (picture)
        get<Sprite>("cardTypeImg/txt_state").setImage(*picture);
}

void TpHandCardNode::showOperation(std::string_view text, Color color) {
    get("cardTypeImg").setVisible(false);
    Node& tag = get("operationImg");
    tag.setVisible(true);
    auto& label = tag.get<Label>("txt_state");
    label.setText(text);
    label.setTextColor(color);
    if (posState_ != MY_VID) {
        // The height alone is replaced; the width stays as the layout gave it.
        tag.setSize({tag.size().width, kFarTagHeight});
        label.setFontSize(kFarTagFontSize);
    }
}

} // namespace zq::teenpatti
