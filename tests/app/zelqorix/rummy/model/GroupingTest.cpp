#include "app/zelqorix/rummy/model/Grouping.h"

#include "app/zelqorix/rummy/model/AutoGroup.h"
#include "driver/RummyHandRig.h"

#include <gmock/gmock.h>

#include <random>

namespace zq::rummy {
namespace {

TEST(Grouping, TravelsAsText) {
    EXPECT_EQ(SplicGroup(parseHand("Ad 2d 3d | Ac Ah As")), "1-2-3=17-33-49");
    EXPECT_EQ(SplicGroup({}), "");
    EXPECT_EQ(SplicGroup({{1}, {}, {2}}), "1==2");

    EXPECT_EQ(SplitGroup("13-45-5=20"), (Groups{{0x0D, 0x2D, 0x05}, {0x14}}));
    EXPECT_EQ(SplitGroup(""), Groups{Group{}});
    EXPECT_EQ(SplitGroup("1--x-4294967298-2="), (Groups{{1, 2}, {}}));
}

TEST(Grouping, OrdersCards) {
    const std::pair<void (*)(Group&), const char*> cases[] = {{sortByRule1, "3s 9d Kh Ah"},
                                                              {sortByRule2, "3s Ah Kh 9d"},
                                                              {sortByRule3, "Ah Kh 9d 3s"},
                                                              {sortByRule5, "Ah 3s 9d Kh"}};
    for (const auto& [sort, expected] : cases) {
        Group cards = parseCards("Kh 3s Ah 9d");
        sort(cards);
        EXPECT_EQ(cards, parseCards(expected)) << expected;
    }
}

TEST(AutoGroup, FindsPureSequencesThenSequencesThenSets) {
    constexpr Card kSeven = 0x27;
    const struct {
        Card wild;
        const char* cards;
        const char* arranged;
    } cases[] = {
        {kSeven, "Qs Ks As 5d 6d 7c 9h 9c 9d 2c Jh 3d J1", "Qs Ks As | 7c 9h Jh | J1 3d 5d 6d | 9c 9d 2c"},
        {0, "Qs Ks As 5d 6d 7c 9h 9c 9d 2c Jh 3d J1", "Qs Ks As | 9h 9c 9d | Jh | 7c 2c | 6d 5d 3d | J1"},
        // An ace below a two; a run that grows; a run that gives its wild card to a set.
        {kSeven, "Ad 2d 3d 9d", "Ad 2d 3d | 9d"},
        {kSeven, "9s Ts Js Qs Ks", "9s Ts Js Qs Ks"},
        {kSeven, "4h 5h 6h 7h Kc Kd", "4h 5h 6h | Kc Kd 7h"},
        // A spare wild card lengthens the last sequence.
        {kSeven, "4s 5s J1 J2", "J1 J2 4s 5s"},
        // No sets without a sequence.
        {kSeven, "9h 9c 9d 2d", "9h | 9c | 9d 2d"},
    };
    for (const auto& [wild, cards, arranged] : cases)
        EXPECT_EQ(autoGroup(Melds(wild), parseCards(cards)), parseHand(arranged)) << cards;
    EXPECT_THAT(autoGroup(Melds(kSeven), {}), testing::IsEmpty());
}

TEST(AutoGroup, KeepsEveryCardOfAnyHand) {
    Group shoe;
    for (Card card = 0; card <= kBigJoker; ++card)
        if (isCard(card))
            shoe.insert(shoe.end(), 2, card);
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::ranges::shuffle(shoe, random);
        const Group cards(shoe.begin(), shoe.begin() + 13 + round % 2);
        const Groups groups = autoGroup(Melds(round % 5 ? shoe.back() : 0), cards);
        ASSERT_TRUE(std::ranges::is_permutation(cardsOf(groups), cards)) << SplicGroup({cards});
        ASSERT_EQ(std::ranges::count(groups, Group{}), 0) << SplicGroup(groups);
    }
}

} // namespace
} // namespace zq::rummy
