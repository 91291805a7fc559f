#pragma once

#include <string_view>
#include <vector>

namespace zq::utf8 {

/// The first character of a text. A byte that starts no complete sequence is a character of its own.
[[nodiscard]] std::string_view front(std::string_view text);

[[nodiscard]] std::vector<std::string_view> characters(std::string_view text);
[[nodiscard]] std::size_t length(std::string_view text);

/// The code point of one character as `front` gives it; U+FFFD for a stray byte.
[[nodiscard]] char32_t codePoint(std::string_view character);

/// The longest run of whole characters at the start of a text that fits in `maxBytes`.
[[nodiscard]] std::string_view truncate(std::string_view text, std::size_t maxBytes);

} // namespace zq::utf8
