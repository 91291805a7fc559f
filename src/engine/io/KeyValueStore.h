#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

class Files;

/// Small values that outlast the process, kept in one file of the writable folder. Every change is written at once.
/// A value of another type than the one asked for is logged and counts as absent.
class KeyValueStore {
public:
    static constexpr std::string_view kFileName = "store.json";

    /// A damaged file is set aside, and the store starts empty.
    explicit KeyValueStore(Files& files);
    ~KeyValueStore();

    [[nodiscard]] bool contains(std::string_view key) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    [[nodiscard]] bool getBool(std::string_view key, bool fallback = false) const;
    [[nodiscard]] float getFloat(std::string_view key, float fallback = 0) const;
    /// The object or array that the key's text spells; an empty object when the key is unset or holds anything else.
    [[nodiscard]] nlohmann::json getJson(std::string_view key) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, std::int64_t value);
    void setBool(std::string_view key, bool value);
    void setFloat(std::string_view key, float value);
    /// Stores a structured value as JSON text.
    void setJson(std::string_view key, const nlohmann::json& value);
    void remove(std::string_view key);

    /// Tries again what could not be written; true when the file holds every change.
    bool flush();

private:
    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, nlohmann::json value);

    Files& files_;
    std::unique_ptr<nlohmann::json> values_;
    bool unsaved_ = false;
};

KeyValueStore& store();

} // namespace zq
