#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

[[nodiscard]] constexpr bool is_number(char byte) {
    return byte >= '0' && byte <= '9';
}
[[nodiscard]] constexpr bool isUpper(char byte) {
    return byte >= 'A' && byte <= 'Z';
}
[[nodiscard]] constexpr bool isLower(char byte) {
    return byte >= 'a' && byte <= 'z';
}
[[nodiscard]] constexpr bool is_zh_ch(char byte) {
    return static_cast<unsigned char>(byte) >= 127;
}

[[nodiscard]] std::string_view trim(std::string_view text);

/// Every piece, the empty ones too; an empty text is one empty piece.
[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator);

/// The number that the whole text spells, white space aside.
[[nodiscard]] std::optional<std::int64_t> parseInteger(std::string_view text);
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);

/// Exactly `count` pieces from the front; when they run out, the last one is repeated.
[[nodiscard]] std::vector<std::string> solveSignData(std::string_view text, std::size_t count, char separator);
[[nodiscard]] std::vector<std::string> _solveServerSignParam(std::string_view text, char separator);

/// Turns backslash-n and backslash-t into the characters they stand for, and drops any other backslash.
[[nodiscard]] std::string escapeString(std::string_view text);

/// What follows the last slash or backslash of a path.
[[nodiscard]] std::string getModuleFileName(std::string_view path);

/// 32 lowercase hexadecimal digits; the empty text stays empty.
[[nodiscard]] std::string getMD5(std::string_view text);

} // namespace zq
