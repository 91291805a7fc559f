#pragma once

// For .cpp files only, as Json.h is.
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"

// Reading records that were stored or configured: what has the wrong type is logged and counts as absent.
namespace zq {

/// Empty when the key holds no object.
[[nodiscard]] inline Json storedObject(std::string_view key) {
    Json value = store().getJson(key);
    if (value.is_object())
        return value;
    logError("stored key \"{}\" is not a JSON object", key);
    return Json::object();
}

template <class T>
[[nodiscard]] std::optional<T> checkedField(const Json& record, const char* key) {
    const Json& member = jsonMember(record, key);
    auto value = jsonAs<T>(member);
    if (!value && !member.is_null())
        logError("member \"{}\" has the wrong type", key);
    return value;
}

} // namespace zq
