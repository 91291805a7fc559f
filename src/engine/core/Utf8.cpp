/*
 * Splits UTF-8 text into characters and accepts broken input. Each walk over a text steps by
 * `front`, which takes at least one byte of a text that is not empty, so the loops end.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <bit>

namespace zq::utf8 {
namespace {

int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

} // namespace

std::string_view front(std::string_view text) {
    if (text.empty())
        return text;
    const std::size_t size = leadingOnes(text[0]);
    // The lead byte has as many leading ones as the sequence has bytes, and each later byte has
    // one: E2 82 AC gives 3, 1, 1.
    const bool complete = size >= 2 && size <= 4 && size <= text.size() &&
                          std::all_of(&text[1], text.data() + size, [](char byte) { return leadingOnes(byte) == 1; });
    return text.substr(0, complete ? size : 1);
}

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    for (; !text.empty(); text.remove_prefix(result.back().size()))
        result.push_back(front(text));
    return result;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); text.remove_prefix(front(text).size()))
        ++count;
    return count;
}

char32_t codePoint(std::string_view character) {
    if (character.size() < 2)
        return character.empty() || leadingOnes(character[0]) > 0 ? U'\uFFFD' : character[0];
    // The mask drops the length bits: for three bytes it is 0x0F, so E2 82 AC gives 2, 2 and 0x2C,
    // together U+20AC.
    char32_t code = character[0] & (0x7F >> character.size());
    for (const char byte : character.substr(1))
        code = code << 6 | (byte & 0x3F);
    return code;
}

std::string_view truncate(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + front(text.substr(end)).size();
        if (next > maxBytes)
            break;
        end = next;
    }
    return text.substr(0, end);
}

} // namespace zq::utf8
