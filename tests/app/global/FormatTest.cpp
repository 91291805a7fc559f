/*
 * Compares the text helpers with exact strings: money, shortened names, masks, line breaks, input
 * filters, times, and tables written as text. Most tests walk through small cases at the edge of a
 * rule, such as the last amount before a unit appears. Text in several scripts shows whether a
 * helper counts bytes, characters or display width, which differs from one helper to the next.
 */
#include "app/global/format/DisplayText.h"
#include "app/global/format/Money.h"
#include "app/global/format/Strings.h"
#include "app/global/format/TableText.h"
#include "app/global/format/TimeText.h"
#include "app/global/format/Validators.h"
#include "engine/core/Clock.h"

#include <gmock/gmock.h>
#include <limits>

namespace zq {
namespace {

using testing::ElementsAre;
using AmountCase = std::pair<std::int64_t, const char*>;

TEST(Money, RupeesDropTrailingZeros) {
    // Amounts are in hundredths, so 105 gives 1.05. The sign has to survive a whole part of zero,
    // as in -0.05, and the smallest 64-bit value has no positive counterpart, so it cannot simply
    // be negated first.
    const AmountCase cases[] = {{0, "0"},
                                {1, "0.01"},
                                {50, "0.5"},
                                {100, "1"},
                                {105, "1.05"},
                                {1000, "10"},
                                {1050, "10.5"},
                                {100'000, "1000"},
                                {-5, "-0.05"},
                                {234'567, "2345.67"},
                                {-550, "-5.5"},
                                {-1000, "-10"},
                                {std::numeric_limits<std::int64_t>::min(), "-92233720368547758.08"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(TransformGold(amount), text);
}

TEST(Money, LargeSumsKeepFiveDigitsAndAUnit) {
    // La starts at 100,000 rupees and Cr at 10,000,000. Digits past the fifth are cut, not
    // rounded: 999'999'900 is 9,999,999 rupees or 99.99999 La, and shows as 99.999La. Negative
    // sums stay unshortened.
    const AmountCase cases[] = {{9'999'999, "99999.99"},    {10'000'000, "1La"},         {15'000'000, "1.5La"},
                                {23'456'750, "2.3456La"},   {100'000'000, "10La"},       {999'999'900, "99.999La"},
                                {1'000'000'000, "1Cr"},     {2'345'678'900, "2.3456Cr"}, {234'567'890'000, "234.56Cr"},
                                {100'000'000'000, "100Cr"}, {-20'000'000, "-200000"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(goldConvert(amount), text);
        // The overload for text must agree with the one for numbers; text that is no number comes
        // back unchanged.
        EXPECT_EQ(goldConvert(TransformGold(amount)), text);
    }
    EXPECT_EQ(goldConvert("n/a"), "n/a");
    EXPECT_EQ(numToFatString(9999), "9999");
    EXPECT_EQ(numToFatString(10'000), "1万");
    EXPECT_EQ(numToFatString(12'999), "1.2万");
}

TEST(DisplayText, NamesAreCutByWidth) {
    // A Chinese character counts 1 and a small letter a half, so ten letters fill a length of 5.
    // The two dots count as well: eight letters and the dots make 4 + 1 = 5.
    const struct {
        const char* text;
        double len;
        const char* dotted;
        const char* plain;
    } cases[] = {{"", 5, "", ""},
                 {"abcdefghij", 5, "abcdefghij", "abcdefghij"},
                 {"abcdefghijk", 5, "abcdefgh..", "abcdefghij"},
                 {"Player_12345", 3.5, "Playe..", "Player_"},
                 {"a#b$c", 2, "a#..", "a#b"},
                 {"一二三四五六", 5, "一二三四..", "一二三四五"},
                 {"é😀é😀", 3, "é😀..", "é😀é"},
                 {"ab\xE4", 5, "ab\xE4", "ab\xE4"}};
    for (const auto& [text, len, dotted, plain] : cases) {
        EXPECT_EQ(cutStringLength(text, len), dotted);
        EXPECT_EQ(cutStringLength(text, len, true), plain);
    }
}

TEST(DisplayText, MasksKeepWholeCharacters) {
    EXPECT_EQ(cutShowTextStr("ABCDEFGHI"), "ABCDEFGHI");
    EXPECT_EQ(cutShowTextStr("%sCDEFGHIJ"), "%sCD****HIJ");
    // The mask keeps the first four and last three bytes. These letters take three bytes each, so
    // the fourth byte would split the second one, and a single letter is left at either end.
    EXPECT_EQ(cutShowTextStr("राजकुमार"), "र****र");
    const auto [text, replaced] = replaceIpString("12.3.456");
    EXPECT_EQ(text, "1*.*.45*");
    EXPECT_EQ(replaced, 3);
}

TEST(DisplayText, LinesBreakBetweenCharacters) {
    EXPECT_EQ(setLineFeedByMaxLineWidth("abcdefghij", 4), "abcd\nefgh\nij");
    EXPECT_EQ(setLineFeedByMaxLineWidth("abcdefghij", 10), "abcdefghij");
    // Here the limit counts bytes. Two of these characters need 6, more than 4, so they stand
    // alone, but the 12 bytes make three lines and the third takes both that remain.
    EXPECT_EQ(setLineFeedByMaxLineWidth("一二三四", 4), "一\n二\n三四") << "the last line takes the rest";
    EXPECT_EQ(setLineFeedByMaxLineWidth("éé😀", 4), "éé\n😀");
    EXPECT_EQ(setLineFeedByMaxLineWidth("", 4), "");
    // Positions count characters from 1 and include the end; an end of 0 means the rest of the
    // text.
    EXPECT_EQ(subString("aé😀z", 2, 3), "é😀");
    EXPECT_EQ(subString("aé😀z", 3, 0), "😀z");
    EXPECT_EQ(subString("abc", -1, 2), "");
}

TEST(Validators, FiltersAndLengths) {
    EXPECT_EQ(RejectChinese("Raj Kumár 王"), "RajKumr");
    EXPECT_EQ(RejectSpecialChar("SBIN0001234"), "SBIN0001234");
    EXPECT_EQ(RejectSpecialChar("Sbin-0001"), "0001");
    EXPECT_EQ(RejectUnNumChar("+91 98-76"), "919876");
    EXPECT_EQ(verifyPhone(""), Validity::Empty);
    EXPECT_EQ(verifyPhone("987654321"), Validity::Invalid);
    // The space counts towards the ten characters.
    EXPECT_EQ(verifyPhone("98765 4321"), Validity::Valid);
    EXPECT_EQ(verifyBankAccount("12345"), Validity::Invalid);
    EXPECT_EQ(verifyBankAccount("123456"), Validity::Valid);
    EXPECT_EQ(verifyName(" "), Validity::Valid);
}

TEST(TimeText, ReadsAndWritesTimes) {
    // Reading and writing both use local time, so the result does not depend on the time zone of
    // the machine.
    EXPECT_EQ(formatLocalTime("%F %T", getTimeStampByString("on 2021/08/01 at 00.05.09")), "2021-08-01 00:05:09");
    EXPECT_EQ(getTimeStampByString("2021-08-01"), 0);
    EXPECT_EQ(getTimeStampByString("99999999999999-08-01 00:00:00"), 0);
    EXPECT_EQ(getTimesecToHour(360'061), "100:01:01");
    EXPECT_EQ(getTimesecToDay(90'061), "01:01:01");
}

TEST(Strings, SplitsEscapesAndDigests) {
    EXPECT_THAT(_solveServerSignParam("a|b||c|", '|'), ElementsAre("a", "b", "", "c", ""));
    // Missing fields are filled by repeating the last one, and surplus fields are dropped.
    EXPECT_THAT(solveSignData("a|b", 4, '|'), ElementsAre("a", "b", "b", "b"));
    EXPECT_THAT(solveSignData("a|b|c", 2, '|'), ElementsAre("a", "b"));
    // An unknown escape loses its backslash, while a backslash at the very end stays.
    EXPECT_EQ(escapeString(R"(a\nb\tc\d\)"), "a\nb\tcd\\");
    EXPECT_EQ(getModuleFileName("a/b\\c.png"), "c.png");
    EXPECT_EQ(getMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(getMD5(""), "");
    EXPECT_EQ(parseInteger(" -12 "), -12);
    EXPECT_FALSE(parseInteger("12a") || parseNumber("nan") || parseNumber(""));
}

TEST(TableText, WhatIsWrittenReadsBack) {
    const TextTable account{{"phone", R"(it's a\b)"}, {"status", true}, {"time", 1'700'000'000.0}};
    const TextTable table{{1.0, account}, {2.0, -0.5}, {4.0, TextTable{}}};
    // Keys that run on from 1 are left out. The gap before 4 ends the run, so that key is written.
    const std::string text = R"({{['phone']='it\'s a\\b',['status']=true,['time']=1700000000},-0.5,[4]={}})";
    EXPECT_EQ(TableToString(table), text);
    EXPECT_TRUE(StringToTable(text) == table);
    EXPECT_EQ(TableToString(StringToTable(" { 1 , [ 'k' ] = false , 2 } ").value()), "{1,2,['k']=false}");
}

TEST(TableText, AnythingElseIsRefused) {
    // The long run of braces would exhaust the stack if nesting were followed without a limit.
    for (const std::string& text : std::initializer_list<std::string>{
             "", "1", "{", "{1,}", "{'open}", "{[true]=1}", "{[1]2}", "{} x", "{run()}", std::string(100'000, '{')})
        EXPECT_FALSE(StringToTable(text)) << text.substr(0, 20);
}

} // namespace
} // namespace zq
