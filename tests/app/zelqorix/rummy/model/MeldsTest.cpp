#include "app/zelqorix/rummy/model/Melds.h"

#include "driver/RummyHandRig.h"

#include <gmock/gmock.h>

namespace zq::rummy {
namespace {

using enum GroupType;

constexpr Card kSevenOfHearts = 0x27;

TEST(Melds, ClassifiesAndScoresAGroup) {
    const struct {
        const char* cards;
        GroupType type;
        int points;
        Card wild = kSevenOfHearts;
    } cases[] = {
        {"Ad 2d 3d", PURE_SEQUENCE, 15},
        {"Kd Ad Qd", PURE_SEQUENCE, 30},
        {"6d 7d 8d", PURE_SEQUENCE, 14},
        {"Ad 2d 3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd", PURE_SEQUENCE, 87},
        {"Kd Ad 2d", INVALID, 22},
        {"Ad 2d Kd 7h", INVALID, 22},
        {"Jd Kd Ad", INVALID, 30},
        {"Td Jd Qd Ad", INVALID, 40},
        {"Ad Ad Kd", INVALID, 30},
        {"4s 4s 5s 7h", INVALID, 13},
        {"4s 5h 6s", INVALID, 15},
        {"5s 5h 5s", INVALID, 15},
        {"5d 6d", INVALID, 11},
        {"Jd Kd Ad 7h", SEQUENCE_2, 30},
        {"4s 5s 7h", SEQUENCE_2, 9},
        {"2s 5s 7h J2", SEQUENCE_2, 7},
        {"2s 6s 7h J2", INVALID, 8},
        {"Ad 7d 7c", SEQUENCE_2, 10},
        {"7d 7c J1", SEQUENCE_2, 0},
        {"5d 5c 5h 5s 7c", SET_2, 20},
        {"5d 5c 7h", SET_2, 10},
        {"As 2h 3h", SEQUENCE_2, 5, kSmallJoker},
        {"As 2h 3h", SEQUENCE_2, 5, kBigJoker},
        {"Ad Ac J1", SET_2, 30, 0},
        {"4s 5s J2", INVALID, 11, 0},
    };
    for (const auto& [cards, type, points, wild] : cases) {
        const GroupValue value = Melds(wild).getGroupType(parseCards(cards));
        EXPECT_EQ(value.type, type) << cards;
        EXPECT_EQ(value.points, points) << cards;
    }
}

TEST(Melds, SequencesNeedAPureOneAndSetsNeedTwoSequences) {
    const struct {
        const char* hand;
        std::vector<GroupType> types;
        int points;
    } cases[] = {
        {"9h 9s 9d | 4d 5d 7c | Qs Ks As", {SET_1, SEQUENCE_1, PURE_SEQUENCE}, 0},
        {"Qs Ks As | 2c 3c 4c | 9h 9s 9d | 5h", {PURE_SEQUENCE, PURE_SEQUENCE, SET_1, INVALID}, 5},
        {"Qs Ks As | 9h 9s 9d | 2c 2d 2h", {PURE_SEQUENCE, SET_2, SET_2}, 33},
        {"Qs Ks 7d | Jd Qd 7c | Th Ts Td | Kh Ac 5c", {SEQUENCE_2, SEQUENCE_2, SET_2, INVALID}, 95},
    };
    for (const auto& [hand, types, points] : cases) {
        const HandValue value = Melds(kSevenOfHearts).evaluate(parseHand(hand));
        std::vector<GroupType> found;
        for (const GroupValue& group : value.groups)
            found.push_back(group.type);
        EXPECT_EQ(found, types) << hand;
        EXPECT_EQ(value.points, points) << hand;
    }
}

} // namespace
} // namespace zq::rummy
