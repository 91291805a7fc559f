#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

// The keys that lead to the first match in nested records, depth first and joined by ".". For command ids, `cmdKey`
// gives the answer without a search.
namespace zq {

[[nodiscard]] std::optional<std::string> getTablePathByValue(const nlohmann::json& table, const nlohmann::json& value);
[[nodiscard]] std::optional<std::string> getTablePathByKey(const nlohmann::json& table, std::string_view key);

} // namespace zq
