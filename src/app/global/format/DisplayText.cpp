#include "app/global/format/DisplayText.h"

#include "app/global/format/Strings.h"
#include "engine/core/Utf8.h"

#include <algorithm>

namespace zq {
namespace {

bool isNarrow(std::string_view character) {
    return static_cast<unsigned char>(character.front()) < 0x80 && character.find_first_of("#$%&@~") != 0;
}

/// The longest run of whole characters at the end of a text that fits in `maxBytes`.
std::string_view tail(std::string_view text, std::size_t maxBytes) {
    while (text.size() > maxBytes)
        text.remove_prefix(utf8::front(text).size());
    return text;
}

} // namespace

std::string cutStringLength(std::string_view text, double len, bool noPoint) {
    const auto characters = utf8::characters(text);
    std::size_t kept = 0;
    for (int width = 0; kept < characters.size() && (kept == 0 || width < 2 * len); ++kept)
        width += isNarrow(characters[kept]) ? 1 : 2;
    if (kept == characters.size())
        return std::string(text);

    // The dots take the room of one wide or two narrow characters.
    if (!noPoint)
        kept -= kept > 1 && isNarrow(characters[kept - 1]) && isNarrow(characters[kept - 2]) ? 2 : 1;
    return std::string(text.data(), characters[kept].data()) + (noPoint ? "" : "..");
}

std::string cutShowTextStr(std::string_view text, std::size_t beginLen, std::size_t headLen, std::size_t tailLen) {
    if (text.size() < beginLen)
        return std::string(text);
    return std::string(utf8::truncate(text, headLen)).append("****").append(tail(text, tailLen));
}

std::string setLineFeedByMaxLineWidth(std::string_view text, std::size_t width) {
    if (width == 0 || text.size() <= width)
        return std::string(text);
    std::size_t breaksLeft = (text.size() - 1) / width;
    std::size_t used = 0;
    std::string lines;
    for (const auto character : utf8::characters(text)) {
        if (used > 0 && used + character.size() > width && breaksLeft > 0) {
            lines += '\n';
            used = 0;
            --breaksLeft;
        }
        lines += character;
        used += character.size();
    }
    return lines;
}

std::size_t getRealStringLength(std::string_view text) {
    return utf8::length(text);
}

std::string subString(std::string_view text, int first, int last) {
    const auto characters = utf8::characters(text);
    const int count = static_cast<int>(characters.size());
    const int end = last <= 0 ? count : std::min(last, count);
    std::string result;
    if (first >= 0)
        for (int i = std::max(first, 1); i <= end; ++i)
            result += characters[i - 1];
    return result;
}

MaskedText replaceIpString(std::string_view text, std::string_view mask) {
    MaskedText result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_number(text[i]) && (i + 1 == text.size() || !is_number(text[i + 1]))) {
            result.text += mask;
            ++result.replaced;
        } else {
            result.text += text[i];
        }
    }
    return result;
}

} // namespace zq
