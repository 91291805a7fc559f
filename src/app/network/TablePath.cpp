/*
 * Searches nested JSON for a value or a key; both functions share one recursive search and differ
 * only in the test they hand it.
 */
#include "app/network/TablePath.h"

#include "engine/core/Json.h"

namespace zq {
namespace {

template <class Matches>
std::optional<std::string> findPath(const Json& table, const Matches& matches) {
    if (!table.is_structured())
        return std::nullopt;
    for (const auto& field : table.items()) {
        if (matches(field))
            return field.key();
        // A field is tested before its children. A match at "b" inside "a" comes back as "b" and
        // leaves as "a.b"; array elements add their index.
        if (const auto rest = findPath(field.value(), matches))
            return field.key() + '.' + *rest;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> getTablePathByValue(const Json& table, const Json& value) {
    return findPath(table, [&](const auto& field) { return field.value() == value; });
}

std::optional<std::string> getTablePathByKey(const Json& table, std::string_view key) {
    return findPath(table, [&](const auto& field) { return field.key() == key; });
}

} // namespace zq
