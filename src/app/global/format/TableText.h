#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A compact text form for nested data: {'first',{['phone']='98',['status']=true}}
namespace zq {

struct TableValue;
using TableKey = std::variant<double, std::string>;
/// Values by number or by text. The numbers 1, 2, 3 and on make a list.
using TextTable = std::map<TableKey, TableValue>;

struct TableValue : std::variant<bool, double, std::string, TextTable> {
    using variant::variant;
};

/// A table owns the tables in it, so a copy shares nothing with its source.
[[nodiscard]] inline TextTable deepcopy(const TextTable& table) {
    return table;
}

[[nodiscard]] std::string ToStringEx(const TableValue& value);
[[nodiscard]] std::string TableToString(const TextTable& table);
/// Nothing unless the whole text is one table.
[[nodiscard]] std::optional<TextTable> StringToTable(std::string_view text);

} // namespace zq
