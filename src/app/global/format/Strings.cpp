#include "app/global/format/Strings.h"

#include "engine/io/Crypto.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace zq {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char byte : text) {
        if (byte == separator)
            pieces.emplace_back();
        else
            pieces.back() += byte;
    }
    return pieces;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

std::optional<double> parseNumber(std::string_view text) {
    return parseWhole<double>(text);
}

std::vector<std::string> solveSignData(std::string_view text, std::size_t count, char separator) {
    auto pieces = split(text, separator);
    pieces.resize(count, std::string(pieces.back()));
    return pieces;
}

std::vector<std::string> _solveServerSignParam(std::string_view text, char separator) {
    return split(text, separator);
}

std::string escapeString(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size())
            result += text[i];
        else if (text[i + 1] == 'n' || text[i + 1] == 't')
            result += text[++i] == 'n' ? '\n' : '\t';
    }
    return result;
}

std::string getModuleFileName(std::string_view path) {
    const auto separator = path.find_last_of("/\\");
    return std::string(separator == path.npos ? path : path.substr(separator + 1));
}

std::string getMD5(std::string_view text) {
    return text.empty() ? std::string() : md5Hex(text);
}

} // namespace zq
