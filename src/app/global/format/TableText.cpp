#include "app/global/format/TableText.h"

#include "app/global/format/Strings.h"

#include <fmt/core.h>

namespace zq {
namespace {

constexpr int kMaxDepth = 64;

struct Writer {
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(double number) const { return fmt::format("{:.14g}", number); }
    std::string operator()(const TextTable& table) const { return TableToString(table); }
    std::string operator()(const std::string& text) const {
        std::string quoted = "'";
        for (const char byte : text) {
            if (byte == '\\' || byte == '\'')
                quoted += '\\';
            quoted += byte;
        }
        return quoted + "'";
    }
};

class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    std::optional<TextTable> document() {
        auto result = take("{") ? table(1) : std::nullopt;
        return trim(rest_).empty() ? std::move(result) : std::nullopt;
    }

private:
    bool take(std::string_view token) {
        while (rest_.starts_with(' '))
            rest_.remove_prefix(1);
        const bool found = rest_.starts_with(token);
        if (found)
            rest_.remove_prefix(token.size());
        return found;
    }

    /// What follows an opening brace.
    std::optional<TextTable> table(int depth) {
        TextTable result;
        if (take("}"))
            return result;
        double position = 0;
        do {
            const auto key = take("[") ? bracketedKey() : TableKey(++position);
            auto entry = key ? value(depth) : std::nullopt;
            if (!entry)
                return std::nullopt;
            result.insert_or_assign(*key, std::move(*entry));
        } while (take(","));
        return take("}") ? std::optional(std::move(result)) : std::nullopt;
    }

    std::optional<TableKey> bracketedKey() {
        const auto key = take("'") ? std::optional<TableKey>(quoted()) : std::optional<TableKey>(number());
        return take("]") && take("=") ? key : std::nullopt;
    }

    std::optional<TableValue> value(int depth) {
        if (take("{"))
            return depth < kMaxDepth ? table(depth + 1) : std::nullopt;
        if (take("'"))
            return quoted();
        if (take("true"))
            return true;
        if (take("false"))
            return false;
        return number();
    }

    /// What follows an opening quote.
    std::optional<std::string> quoted() {
        std::string text;
        for (std::size_t i = 0; i < rest_.size(); ++i) {
            if (rest_[i] == '\'') {
                rest_.remove_prefix(i + 1);
                return text;
            }
            if (rest_[i] == '\\' && i + 1 < rest_.size())
                ++i;
            text += rest_[i];
        }
        return std::nullopt;
    }

    std::optional<double> number() {
        const auto digits = rest_.substr(0, rest_.find_first_not_of("0123456789+-.eE"));
        rest_.remove_prefix(digits.size());
        return parseNumber(digits);
    }

    std::string_view rest_;
};

} // namespace

std::string ToStringEx(const TableValue& value) {
    return std::visit(Writer{}, value);
}

std::string TableToString(const TextTable& table) {
    TextTable keyed = table;
    std::string entries;
    for (double position = 1; const auto entry = keyed.extract(position); ++position)
        entries += "," + ToStringEx(entry.mapped());
    for (const auto& [key, value] : keyed)
        entries += fmt::format(",[{}]={}", std::visit(Writer{}, key), ToStringEx(value));
    return "{" + entries.erase(0, 1) + "}";
}

std::optional<TextTable> StringToTable(std::string_view text) {
    return Reader(text).document();
}

} // namespace zq
