#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "engine/core/Utf8.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

TEST(Signal, CallsByPriorityAndSkipsWhatWasDisconnectedMeanwhile) {
    Signal<> signal;
    std::string order;
    Subscription last = signal.connect([&] { order += 'c'; }, 1);
    const Subscription middle = signal.connect([&] { order += 'b', last.cancel(); });
    const Subscription first = signal.connect([&] { order += 'a'; }, -1);
    signal.emit();
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(signal.size(), 2u);
}

TEST(Utf8, SplitsByRealLengthsAndSurvivesBrokenText) {
    EXPECT_THAT(utf8::characters("aé₹😀"), ElementsAre("a", "é", "₹", "😀"));
    EXPECT_THAT(utf8::characters("\xE2\x82"), ElementsAre("\xE2", "\x82"));
    EXPECT_EQ(utf8::codePoint("₹"), U'₹');
    EXPECT_EQ(utf8::truncate("a₹b", 3), "a");
}

TEST(Json, WrongTypesAndHostileTextsCountAsAbsent) {
    const Json object = *parseJson(R"({"n": 3, "s": "x", "huge": 1e30})");
    EXPECT_EQ(jsonField<int>(object, "n"), 3);
    EXPECT_FALSE(jsonField<int>(object, "s"));
    EXPECT_FALSE(jsonField<int>(object, "huge"));
    EXPECT_FALSE(jsonField<std::string>(object, "missing"));
    EXPECT_FALSE(parseJson("{"));
    EXPECT_FALSE(parseJson(std::string(5000, '[') + std::string(5000, ']')));
}

} // namespace
} // namespace zq
