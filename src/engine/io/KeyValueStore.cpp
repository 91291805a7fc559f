/*
 * Keeps a JSON object in memory as the working copy of a file. The constructor loads it, the
 * getters read only the copy, and the setters and `remove` change it and then call `flush`. A
 * failed write leaves `unsaved_` set, so the next change, `flush` or the destructor tries again.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace zq {

KeyValueStore::KeyValueStore(Files& files) : files_(files), values_(std::make_unique<Json>(Json::object())) {
    const std::string path = files.writablePath() + std::string(kFileName);
    if (!files.exists(path))
        return;
    if (auto stored = parseJson(files.read(path).value_or("")); stored && stored->is_object()) {
        *values_ = std::move(*stored);
        return;
    }
    // Moved aside because the next write would replace it.
    logError("{0} is damaged; it is kept as {0}.damaged", path);
    files.rename(path, path + ".damaged");
}

KeyValueStore::~KeyValueStore() {
    flush();
}

template <class T>
T KeyValueStore::get(std::string_view key, T fallback) const {
    // A missing key is silent; a value of the wrong type is logged but stays stored.
    const auto entry = values_->find(key);
    if (entry == values_->end())
        return fallback;
    const auto value = jsonAs<T>(*entry);
    if (!value)
        logError("stored key \"{}\" has the wrong type", key);
    return value.value_or(fallback);
}

bool KeyValueStore::contains(std::string_view key) const {
    return values_->contains(key);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    return get(key, std::string(fallback));
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

std::int64_t KeyValueStore::getInt64(std::string_view key, std::int64_t fallback) const {
    return get(key, fallback);
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    return get(key, fallback);
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

Json KeyValueStore::getJson(std::string_view key) const {
    const std::string text = getString(key);
    // `setJson` stores text, so it is parsed again here. A text such as "5" parses but is no
    // object or array, so it is logged and yields an empty object.
    if (auto value = parseJson(text); value && value->is_structured())
        return std::move(*value);
    if (!text.empty())
        logError("stored key \"{}\" is not a JSON record", key);
    return Json::object();
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    set(key, value);
}

void KeyValueStore::setInt(std::string_view key, std::int64_t value) {
    set(key, value);
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    set(key, value);
}

void KeyValueStore::setFloat(std::string_view key, float value) {
    set(key, value);
}

void KeyValueStore::setJson(std::string_view key, const Json& value) {
    set(key, toText(value));
}

void KeyValueStore::remove(std::string_view key) {
    // Removing an unknown key marks nothing as unsaved, and an earlier failed write stays marked.
    unsaved_ |= values_->erase(std::string(key)) > 0;
    flush();
}

bool KeyValueStore::flush() {
    if (unsaved_)
        unsaved_ = !files_.write(kFileName, toText(*values_));
    return !unsaved_;
}

void KeyValueStore::set(std::string_view key, Json value) {
    // A new key starts as null and so differs from the value set. The comparison must precede the
    // move. Setting 3 twice writes once, unless the first write failed.
    Json& slot = (*values_)[std::string(key)];
    unsaved_ |= slot != value;
    slot = std::move(value);
    flush();
}

} // namespace zq
