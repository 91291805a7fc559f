/*
 * Spells whole numbers in Chinese numerals and measures short texts made of digits and ideographs.
 * The number is walked once from its highest digit, with the unit table indexed by power of ten
 * and a running count of zeros deciding what is spoken.
 */
#include "app/legacy/ChineseText.h"

#include "app/global/format/Strings.h"
#include "engine/core/Utf8.h"

namespace zq::legacy {
namespace {

constexpr std::string_view kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
/// By power of ten.
constexpr std::string_view kUnits[] = {"",   "十", "百", "千", "万", "十", "百", "千",
                                       "亿", "十", "百", "千", "万", "十", "百"};
constexpr std::size_t kGroupLength = 4;
constexpr std::size_t kHundredMillions = 8;

// The range test works on the code point; characters in this range take exactly three bytes in
// UTF-8.
bool isIdeograph(std::string_view character) {
    const char32_t code = utf8::codePoint(character);
    return character.size() == 3 && code >= U'\u4E00' && code <= U'\u9FA5';
}

} // namespace

std::string numberToString(double number) {
    // The negated form also turns away NaN. The upper bound keeps the text to 15 digits, one for
    // each entry of `kUnits`.
    if (!(number >= 0 && number < 1e15))
        return {};
    const std::string digits = std::to_string(static_cast<std::int64_t>(number));
    std::string words;
    std::size_t power = digits.size();
    std::size_t zeros = 0;
    for (const char digit : digits) {
        --power;
        if (digit == '0') {
            ++zeros;
        } else {
            // A run of zeros is spoken once, and only when another digit follows: 1005 gives 一千零五,
            // while 1500 ends at 一千五百.
            words += zeros > 0 ? kDigits[0] : "";
            words += kDigits[digit - '0'];
            zeros = 0;
        }
        // A group's unit is still due when its last digit is 0, as in 100000, 一十万. Four zeros in a
        // row silence it.
        const bool endsSpokenGroup = power % kGroupLength == 0 && zeros < kGroupLength;
        // 亿 also serves the group above its own: without it 10^12 would read as 10^4.
        if (digit != '0' || endsSpokenGroup || power == kHundredMillions)
            words += kUnits[power];
    }
    return words;
}

bool CheckChinese(std::string_view text, int limit) {
    int length = 0;
    for (const std::string_view character : utf8::characters(text)) {
        if (is_number(character.front()))
            length += 1;
        else if (isIdeograph(character))
            length += 2;
        else
            return false;
    }
    // An empty text has length 0, so it passes for any limit that is not negative.
    return length <= limit;
}

} // namespace zq::legacy
