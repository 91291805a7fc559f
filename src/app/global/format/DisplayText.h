#pragma once

#include <string>
#include <string_view>

// Shortening, masking and breaking of UTF-8 text. No character is ever cut in two.
namespace zq {

/// Cuts a text to the width of `len` wide characters (two narrow ones each) and ends it with "..", unless `noPoint`.
[[nodiscard]] std::string cutStringLength(std::string_view text, double len = 5, bool noPoint = false);

/// From `beginLen` bytes up: the head, "****" and the tail.
[[nodiscard]] std::string cutShowTextStr(std::string_view text, std::size_t beginLen = 10, std::size_t headLen = 4,
                                         std::size_t tailLen = 3);

/// Breaks a text into lines of at most `width` bytes; the last line takes whatever is left.
[[nodiscard]] std::string setLineFeedByMaxLineWidth(std::string_view text, std::size_t width);

[[nodiscard]] std::size_t getRealStringLength(std::string_view text);

/// The characters `first` to `last`, counted from 1. A `last` of 0 or less is the end of the text.
[[nodiscard]] std::string subString(std::string_view text, int first, int last);

struct MaskedText {
    std::string text;
    int replaced = 0;
};

/// Masks the last digit of every run of digits: "12.3" gives "1*.*".
[[nodiscard]] MaskedText replaceIpString(std::string_view text, std::string_view mask = "*");

} // namespace zq
