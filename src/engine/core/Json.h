#pragma once

// For .cpp files only: the JSON library is slow to compile. Headers use <nlohmann/json_fwd.hpp>.
#include <nlohmann/json.hpp>

#include <optional>

namespace zq {

using Json = nlohmann::json;

/// Nothing when the text is not JSON, or is nested deeper than any honest document.
[[nodiscard]] std::optional<Json> parseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 become U+FFFD instead of raising.
[[nodiscard]] std::string toText(const Json& value);

/// A value as a bool, number or string; nothing when it has another type or does not fit.
template <class T>
[[nodiscard]] std::optional<T> jsonAs(const Json& value) {
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>)
        fits = value.is_boolean();
    else if constexpr (std::is_arithmetic_v<T>)
        fits = value.is_number() && value.get<long double>() >= std::numeric_limits<T>::lowest() &&
               value.get<long double>() <= std::numeric_limits<T>::max();
    else
        fits = value.is_string();
    return fits ? std::optional(value.get<T>()) : std::nullopt;
}

/// A member of an object, or null when there is none.
[[nodiscard]] const Json& jsonMember(const Json& object, const char* key);

template <class T>
[[nodiscard]] std::optional<T> jsonField(const Json& object, const char* key) {
    return jsonAs<T>(jsonMember(object, key));
}

} // namespace zq
