/*
 * Keeps one seat's part in the round and draws it: avatar, turn ring, hand, bet tag and chat
 * bubble. The constructor hangs the lasting nodes in the table panel, while the hand is built by
 * showHandCards, so later steps check that it exists. The player's record stays in gamedata and is
 * looked up at each use. Moves change the seat's fields first and then post a tag on the event
 * bus; netEvent picks out the tags for its own seat and puts the word on the hand and in the
 * bubble.
 */
#include "app/zelqorix/teenpatti/players/TpTablePlayerBase.h"

#include "app/global/AudioMgr.h"
#include "app/global/GameConstant.h"
#include "app/global/format/Money.h"
#include "app/network/eventObj.h"
#include "app/zelqorix/common/PropCooldown.h"
#include "app/zelqorix/common/SeatEffects.h"
#include "app/zelqorix/teenpatti/players/TpTurnRing.h"
#include "app/zelqorix/teenpatti/utils/TpChips.h"
#include "app/zelqorix/teenpatti/widgets/TpHandCardNode.h"
#include "app/zelqorix/teenpatti/widgets/TpHeadImgView.h"
#include "engine/scene/Director.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Sprite.h"

namespace zq::teenpatti {
namespace {

using namespace TpConstant;
using Tag = CardStateTag;

constexpr int kHeadZ = g_gameConstant::HEADIMGVIEW_CLOSE_ZORDER;
constexpr int kBubbleZ = 1000;
constexpr Color kPackedText = Color::rgb(0xe1e1e1);
constexpr Color kTagText = Color::rgb(0xffe63e);
/// The limits, the round and the buttons reach 78 down from the screen's top; a result keeps 8 under them.
constexpr float kUnderTopBar = 86;
// Kept between the figure and the head, and on all sides of the bubble.
constexpr float kFigureGap = 8;

/// Where a seat's bet tag stands from its hand, and its bubble from its head.
Vec2 betTagOffset(int seat) {
    return seat == MY_VID ? Vec2{170, 20} : seat == 4 ? Vec2{-40, 70} : Vec2{-20, 70};
}
constexpr Vec2 kBubbleLift{0, 60};

Sprite& createAmount(const SeatParams& seat) {
    auto& tag = seat.headParentNode.addChild(create<Sprite>(res("bg_blind.png")), kHeadZ);
    tag.setName("betSp_" + std::to_string(seat.posState));
    tag.setPosition(seat.posTable.handnode.position() + betTagOffset(seat.posState));
    tag.setVisible(false);

    auto& amount = tag.add<BitmapLabel>("kw_common/res/font/coinnumber.fnt");
    amount.setName("nb");
    amount.setAnchor({0, 0.5f});
    // Hung on the tag's right edge and anchored at its own left, so a longer number grows away
    // from the tag.
    amount.setRelativePosition({.ratio{1, 0.5f}, .offset{0, 3}});
    return tag;
}

Node& createBubble(const SeatParams& seat) {
    // Each seat gets its own copy, since several bubbles can show at once.
    Node& bubble = seat.headParentNode.addChild(seat.chatTextBg.clone(), kBubbleZ);
    bubble.setName("chatTextBg" + std::to_string(seat.posState));
    bubble.setPosition(seat.posTable.headp + kBubbleLift);
    bubble.setVisible(false);
    return bubble;
}

} // namespace

// Members are initialised in the order the class declares them, and that order matters: posState
// decides isLocal(), and the ring is added to a bar inside headImgView_. The panel holds the
// nodes; the seat keeps references to them.
TpTablePlayerBase::TpTablePlayerBase(const SeatParams& params)
    : posState(params.posState),
      anchors_(params.posTable),
      headParentNode_(params.headParentNode),
      parentNode_(params.parentNode),
      headImgView_(headParentNode_.addChild(create<TpHeadImgView>(posState), kHeadZ)),
      progressNow_(headImgView_.bar_TimerCD().add<TpTurnRing>(isLocal())),
      betTag_(createAmount(params)),
      bubble_(createBubble(params)) {}

void TpTablePlayerBase::onCreate() {
    listen(*this, EVENT_CARD_STATE_UPDATE, [this](const Tag& tag) { netEvent(tag); });
    headImgView_.initHeadImgPos(anchors_.headp);
    updatePlayerInfo();
}

// The pointer leads into the map itself, so setGold can write through it. It must not be kept past
// the removal of the entry.
SimplePlayer* TpTablePlayerBase::playerInfo() const {
    const auto record = gamedata->tablePlayerInfo.find(posState);
    return record == gamedata->tablePlayerInfo.end() ? nullptr : &record->second;
}

int TpTablePlayerBase::getServerTablePos() const {
    return playerInfo() ? playerInfo()->tablePos : -1;
}

Vec2 TpTablePlayerBase::headPos() const {
    return headParentNode_.toWorld(anchors_.headp);
}

// anchors_ holds headp as a copy but handnode as a reference, so the head's place has to be passed
// in while the hand's is read afresh.
void TpTablePlayerBase::followAnchors(Vec2 headp) {
    anchors_.headp = headp;
    headImgView_.initHeadImgPos(headp);
    bubble_.setPosition(headp + kBubbleLift);
    const Vec2 hand = anchors_.handnode.position();
    betTag_.setPosition(hand + betTagOffset(posState));
    if (handcardNode_)
        handcardNode_->setPosition(hand);
}

void TpTablePlayerBase::updatePlayerInfo(bool isLeave) {
    const SimplePlayer* record = playerInfo();
    // The stake goes along with the record, so lastBetNum must be up to date before this is
    // called.
    headImgView_.updateHeadImgPlayerInfo(record ? std::optional(*record) : std::nullopt, lastBetNum, isLeave);
}

void TpTablePlayerBase::setGold(Amount gold) {
    if (SimplePlayer* record = playerInfo())
        record->gold = gold;
    updatePlayerInfo();
}

// TP_STATE_ERROR makes isPlaying() false, so a cleaned seat counts as out of the round until it is
// given another state.
void TpTablePlayerBase::cleanGameData() {
    isseen = false;
    lastBetNum = 0;
    tpstate = TP_STATE_ERROR;
    handCards.clear();
}

void TpTablePlayerBase::cleanUI(bool isLeave) {
    cleanGameData();
    progressNow_.stop();
    if (!isLeave) {
        headImgView_.hideLeftAmount();
        removeHand();
    }
    headImgView_.dealerVisible(false);
    headImgView_.headmaskVisible(false);
    headImgView_.playAnimation(STATE_SHOW_NONE);
    // Seats ignore a tag without content in netEvent, so this brings up no word and no bubble.
    postTag();
}

TpHandCardNode& TpTablePlayerBase::requireHand() {
    // The hand lies above the avatars, which are added at kHeadZ, and a higher seat's hand lies
    // above a lower one's.
    if (!handcardNode_)
        handcardNode_ = headParentNode_.addChild(create<TpHandCardNode>(posState), kHeadZ + posState);
    return *handcardNode_;
}

void TpTablePlayerBase::removeHand() {
    if (handcardNode_)
        handcardNode_->removeFromParent();
}

void TpTablePlayerBase::showHandCards(bool goAmt) {
    // tpstate must be set before this call: it keeps an audience seat without cards and decides
    // the flag given to fillCards.
    if (!playerInfo() || tpstate == TP_STATE_AUDIENCE)
        return;
    TpHandCardNode& hand = requireHand();
    if (goAmt)
        hand.playInitCardAni(anchors_.handnode.position(), handScale());
    else
        hand.initCardPos(anchors_.handnode.position(), handScale());
    // Other seats get an empty list even if their cards are known here. The flag is true for a
    // seat out of play, as it is after a pack or a lost show.
    hand.fillCards(isLocal() ? handCards : Bytes{}, !isPlaying());
}

void TpTablePlayerBase::isShowCardLayer(bool visible) {
    if (handcardNode_)
        handcardNode_->setVisible(visible);
}

void TpTablePlayerBase::respondTip(bool isMe, int turnTime, int elapsed) {
    if (!isMe)
        progressNow_.stop();
    else if (turnTime == CD_TIMER)
        progressNow_.start(turnTime, elapsed);
}

void TpTablePlayerBase::currentRoundEnd() {
    progressNow_.stop();
}

void TpTablePlayerBase::goBet(Amount gold, Node& pot, const BetInfo& bet) {
    if (!playerInfo())
        return;
    // Set before setGold, which redraws the avatar with it. betNum is the whole stake and
    // card_value this bet alone: after a stake of 5, a bet of 10 stores 15 here and throws chips
    // for 10.
    lastBetNum = bet.betNum;
    setGold(gold);
    TpUtils::createChip(bet.card_value, pot, headPos());
    g_AudioMgrInst->playSFX("sound/sound_draw_chip.mp3");
}

void TpTablePlayerBase::goSeeCard(const Bytes& cards) {
    if (!playerInfo())
        return;
    handCards = cards;
    isseen = true;
    // The tag is queued, so netEvent sees the cards stored above: with cards it shows their type,
    // without them the seen word.
    postTag(Tag::kSeen);
    // For another player's seat the list is empty, so the cards are not turned over.
    if (handCards.empty() || !handcardNode_)
        return;
    handcardNode_->fillCards(handCards);
    handcardNode_->flip();
    handcardNode_->after(0.4, guard([this] {
                             // A pack in the meantime has put its own word there.
                             if (isPlaying())
                                 showMyCardType();
                         }));
}

void TpTablePlayerBase::goQuitCard() {
    if (!playerInfo())
        return;
    // Set first, so that isPlaying() is already false when the delayed step of goSeeCard runs.
    tpstate = TP_STATE_QUIT_CARD;
    if (handcardNode_)
        handcardNode_->fillCards(handCards, true);
    headImgView_.headmaskVisible(true);
    postTag(Tag::kPacked);
}

// The base seat has no use for who asks; the parameter is there for overrides.
void TpTablePlayerBase::goSelectShow(ShowState state, const SimplePlayer*) {
    headImgView_.playAnimation(state);
}

void TpTablePlayerBase::goSelectShow(ShowState state, const Bytes& cards) {
    const bool lost = state == STATE_SHOW_FAIL;
    headImgView_.playAnimation(state);
    // Set for both outcomes, so a win also takes away a mask left from before.
    headImgView_.headmaskVisible(lost);
    // An empty list means that the hand was not sent, and cards already known are kept.
    if (!cards.empty())
        handCards = cards;
    if (lost) {
        tpstate = TP_STATE_SHOW_FAIL;
        // Being queued, this word reaches the hand after the card type that is shown further down.
        postTag(Tag::kLose);
    }
    if (!handcardNode_)
        return;
    handcardNode_->fillCards(handCards, lost);
    // A local player who has seen the cards already has the type on show. For another seat there
    // is a type to show once its cards are known.
    if (isLocal() ? !isseen : !handCards.empty())
        showMyCardType();
    if (state == STATE_SHOW_WIN)
        pkWinAct();
}

// Needs a hand, which the caller has checked.
void TpTablePlayerBase::pkWinAct() {
    auto& frame = handcardNode_->add<Layout>(csb("TpWinFrame.csb"));
    frame.setAnchor({0.5f, 0.5f});
    // Goes through world space because node_handcard sits inside the hand's layout, while the
    // frame is a child of the hand itself.
    frame.setPosition(handcardNode_->toLocal(handcardNode_->get("node_handcard").worldPosition()));
    frame.run({act::blink(2, 4), act::removeSelf()});
}

void TpTablePlayerBase::postTag(std::string_view content, bool isChange) const {
    GlobalEventManager->onEvent(EVENT_CARD_STATE_UPDATE, {content, posState, isChange});
}

void TpTablePlayerBase::netEvent(const Tag& tag) {
    if (tag.posState != posState || tag.content.empty())
        return;
    const bool isOut = tag.content == Tag::kPacked || tag.content == Tag::kLose;
    if (handcardNode_) {
        // Cards that are known show their type instead of the word, unless the seat is out or the
        // tag sets isChange. With unknown cards, a word other than seen, packed or lose leaves the
        // hand as it is.
        if (!isOut && !handCards.empty() && !tag.isChange)
            showMyCardType();
        else if (isOut || tag.content == Tag::kSeen)
            handcardNode_->showOperation(tag.content, tag.content == Tag::kPacked ? kPackedText : kTagText);
    }
    // A loss is told on the hand alone, which is why bubblePlace does not measure that word.
    if (tag.content != Tag::kLose)
        say(tag.content);
}

// Callers must have a hand. The type is the byte right after the cards, so a list that is empty or
// ends with the cards gives the unknown type.
void TpTablePlayerBase::showMyCardType() {
    handcardNode_->showCardType(handCards.size() > HAND_CARD_NUM ? handCards[HAND_CARD_NUM]
                                                                 : g_gameConstant::TEENPATTI_CARD_TYPE_UNKNOWN);
}

void TpTablePlayerBase::showAmount(int betType, Amount amount) {
    // Any type but a chaal, 0 included, gets the blind background.
    betTag_.setImage(res(betType == BetInfo::kChaal ? "bg_chaal.png" : "bg_blind.png"));
    betTag_.get<BitmapLabel>("nb").setText("+" + TransformGold(amount));
    betTag_.setVisible(true);
}

void TpTablePlayerBase::hideAmount() {
    betTag_.setVisible(false);
}

void TpTablePlayerBase::showFraction(Amount amount) {
    const Size screen = director().visibleSize();
    Node& label = floatAmount(parentNode_, parentNode_.toLocal(headPos()), amount, 1, screen.height - kUnderTopBar);
    // Lowered under the top bar, it would end on a winner's crown: it rises beside the head instead, on the side away
    // from the table's middle, where the seat's cards are not.
    const Rect head = headImgView_.get("head_bg").worldBox();
    Rect box = label.worldBox();
    // A centre lower than the head's means that floatAmount had to lower the figure; the 1 absorbs
    // rounding.
    if (box.center().y < head.center().y - 1) {
        // With a head 120 wide and a figure 80 wide, reach is 60 + 8 + 40 = 108. A head centred at
        // 100 would put the figure at -8, so it is held at 40, where its left edge touches the
        // screen's.
        const float reach = head.width / 2 + kFigureGap + box.width / 2;
        const float x = head.center().x < screen.width / 2
                            ? std::max(head.center().x - reach, box.width / 2)
                            : std::min(head.center().x + reach, screen.width - box.width / 2);
        label.setPosition(parentNode_.toLocal({x, box.center().y}));
        // Measured again, since the test against the bubble below needs the new place.
        box = label.worldBox();
    }

    // Clear of the seat's bubble, which the move that ended the hand may show only once the figure rises. A figure
    // beside the head moves further out; one over the head moves to the side that the bubble leans away from.
    const Rect bubble = bubblePlace().inset(-kFigureGap, -kFigureGap);
    // The box is stretched upward by kAmountRise to cover the whole climb, not just the start.
    if (!Rect{box.x, box.y, box.width, box.height + kAmountRise}.intersects(bubble))
        return;
    const float toRight = bubble.right() + box.width / 2;
    const float toLeft = bubble.x - box.width / 2;
    const bool onRight = box.center().x > head.center().x + 1 ||
                         (box.center().x >= head.center().x - 1 && bubble.center().x <= head.center().x);
    const bool fitsRight = toRight <= screen.width - box.width / 2;
    const bool fitsLeft = toLeft >= box.width / 2;
    // The preferred side wins if the figure fits there, then the other; if neither fits, it goes
    // right. Take a widened bubble from 200 to 360, a figure 80 wide and a screen of 720: the
    // choices are 160 and 400, and both fit.
    const float x = (onRight && fitsRight) || !fitsLeft ? toRight : toLeft;
    label.setPosition(parentNode_.toLocal({x, box.center().y}));
}

Rect TpTablePlayerBase::bubblePlace() const {
    // As wide as the widest word about a move, or as what it shows now.
    Rect place = chatBubbleBox(bubble_, Tag::kSeen, bubbleX());
    // Grows place to the smallest box around both: spans of 10 to 50 and 30 to 90 become 10 to 90.
    const auto unite = [&place](const Rect& box) {
        const float x = std::min(place.x, box.x);
        const float y = std::min(place.y, box.y);
        place = {x, y, std::max(place.right(), box.right()) - x, std::max(place.top(), box.top()) - y};
    };
    for (const auto word : {Tag::kPacked, Tag::kSideshow, Tag::kDeclined, Tag::kShow})
        unite(chatBubbleBox(bubble_, word, bubbleX()));
    // A chat line can be wider than the words about moves, so a bubble that is up is measured as
    // it stands.
    if (bubble_.shown())
        unite(bubble_.worldBox());
    return place;
}

void TpTablePlayerBase::systemChat(int number) {
    // A number without an entry shows nothing.
    if (const auto text = numberedEntry(GAME_CHAT_CONTENT, number))
        say(*text);
}

void TpTablePlayerBase::say(std::string_view text) {
    showChatBubble(bubble_, text, bubbleX());
}

float TpTablePlayerBase::bubbleX() const {
    // The bubble is centred left of the head at each seat, by 20 at seats 2 and 3 and by 30 at the
    // others.
    const bool onLeft = posState == 2 || posState == 3;
    return anchors_.headp.x - (onLeft ? 20.f : 30.f);
}

void TpTablePlayerBase::showExpression(int number) {
    Node& head = headImgView_.panel_main();
    if (const auto clip = numberedEntry(GAME_EXPRESSION_ACTION, number))
        showEmoji(head, head.size().center() + Vec2{0, 10}, *clip);
}

void TpTablePlayerBase::showInteractiveFace(Vec2 target, int itemID) {
    // Both ends are in world space and are converted for the table view, in which the prop flies.
    throwProp(parentNode_, parentNode_.toLocal(headPos()), parentNode_.toLocal(target), itemID);
    // The thrower is this seat, so the cooldown starts just for the local player's own throws.
    if (isLocal())
        startPropCooldown();
}

} // namespace zq::teenpatti
