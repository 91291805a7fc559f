/*
 * Turns a card or a group's verdict into what the screen shows, namely image frame names and label
 * text. Both are plain lookups that keep no state.
 */
#include "app/zelqorix/rummy/model/RmConstant.h"

#include <fmt/format.h>

namespace zq::rummy::RmConstant {

std::optional<CardRow> CardConfig(Card card) {
    // Indexed by the value of Suit, so the order must match that enum. Jokers have to return
    // before the lookup.
    constexpr std::string_view kSuits[] = {"diamond", "club", "heart", "spade"};
    constexpr std::string_view kCourts[] = {"Jack", "Queen", "King"};
    const auto frame = [](std::string_view family, auto member) {
        return fmt::format("poker_{}_{}.png", family, member);
    };

    if (!isCard(card))
        return std::nullopt;
    const bool red = suitOf(card) == Suit::Diamonds || suitOf(card) == Suit::Hearts || card == kBigJoker;
    const std::string_view ink = red ? "red" : "black";
    if (isJoker(card))
        return CardRow{
            .name = fmt::format("{} joker", ink), .value = frame(ink, "joker1"), .big2 = frame(ink, "joker2")};

    const std::string_view suit = kSuits[static_cast<int>(suitOf(card))];
    const int rank = rankOf(card);
    // The seven of hearts gets the name "heart 7" with poker_red_7.png and poker_heart_small.png.
    CardRow row{.name = fmt::format("{} {}", suit, rank), .value = frame(ink, rank), .small = frame(suit, "small")};
    // Court pictures go by ink, not suit, so both red queens share poker_red_Queen.png.
    if (rank >= kJack)
        row.big2 = frame(ink, kCourts[rank - kJack]);
    else
        row.big = frame(suit, "big");
    return row;
}

TypeRow TypeConfig(GroupType type) {
    const auto row = [type](std::string_view frame, std::string_view text) {
        // isScored holds for exactly the types whose text has a %d, so a text and its flag must
        // change together.
        return TypeRow{std::string(StatusResPath).append(frame), text, isScored(type)};
    };
    switch (type) {
    case PURE_SEQUENCE: return row("status_1.png", "Pure Sequence");
    case SEQUENCE_1: return row("status_1.png", "Sequence");
    case SET_1: return row("status_1.png", "Set");
    case SEQUENCE_2: return row("status_3.png", "Sequence(%d)");
    case SET_2: return row("status_3.png", "Set(%d)");
    case INVALID: break;
    }
    return row("status_2.png", "Invalid(%d)");
}

} // namespace zq::rummy::RmConstant
