/*
 * Checks four small tools of the engine's core, each by itself: signals, UTF-8 splitting, lenient
 * reading of JSON, and the escaping of log lines. Much of the input is broken or hostile on
 * purpose, and must come out as absent values or as visible text.
 */
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/core/Utf8.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

// Lower priorities are called first, whatever the order of connecting: -1, then the default, then
// 1. The middle one cancels the last during the emit, so "c" is never added and two connections
// remain.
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
    // The first two bytes of a three-byte character come out as one piece each.
    EXPECT_THAT(utf8::characters("\xE2\x82"), ElementsAre("\xE2", "\x82"));
    EXPECT_EQ(utf8::codePoint("₹"), U'₹');
    // The limit is in bytes. "₹" takes bytes 2 to 4, so a cut at 3 would split it and only "a" is
    // left.
    EXPECT_EQ(utf8::truncate("a₹b", 3), "a");
}

TEST(Json, WrongTypesAndHostileTextsCountAsAbsent) {
    const Json object = *parseJson(R"({"n": 3, "s": "x", "huge": 1e30})");
    EXPECT_EQ(jsonField<int>(object, "n"), 3);
    EXPECT_FALSE(jsonField<int>(object, "s"));
    // A number, but far too large for an int.
    EXPECT_FALSE(jsonField<int>(object, "huge"));
    EXPECT_FALSE(jsonField<std::string>(object, "missing"));
    EXPECT_FALSE(parseJson("{"));
    // Well formed, but nested 5000 deep.
    EXPECT_FALSE(parseJson(std::string(5000, '[') + std::string(5000, ']')));
}

TEST(Log, WritesOutWhatATerminalWouldActOn) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a é ₹ 😀 \u00a0\u202f\u2065\u206a", "a é ₹ 😀 \u00a0\u202f\u2065\u206a"},
        {"\x1b[2J\tA\nforged\r\x7f", "\\u001b[2J\\u0009A\\u000aforged\\u000d\\u007f"},
        {"\u0080\u0085\u009b"
         "31m\u009f",
         "\\u0080\\u0085\\u009b31m\\u009f"},
        {"\u202a\u202e\u2066\u2069", "\\u202a\\u202e\\u2066\\u2069"},
        // Bytes that are not UTF-8, overlong forms and surrogates among them.
        {"\x9b|\xe2\x82|\xe0\x82\x9b|\xed\xa0\x80|\xf4\x90\x80\x80",
         "\\x9b|\\xe2\\x82|\\xe0\\x82\\x9b|\\xed\\xa0\\x80|\\xf4\\x90\\x80\\x80"},
        {std::string_view("a\0b", 3), "a\\u0000b"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(printable(text), shown) << text;

    std::string heard;
    const Subscription listening = redirectLog([&](std::string_view line) { heard = line; });
    printLine("\u009b"
              "2J");
    EXPECT_EQ(heard, "\\u009b2J");
}

} // namespace
} // namespace zq
