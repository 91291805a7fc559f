#include "engine/core/Json.h"

namespace zq {

std::optional<Json> parseJson(std::string_view text) {
    // Copying and printing a value recurse, so depth from outside could overflow the stack.
    constexpr int kMaxDepth = 100;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    Json value = Json::parse(text, watchDepth, false);
    if (tooDeep || value.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string toText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& jsonMember(const Json& object, const char* key) {
    static const Json null;
    const auto member = object.find(key);
    return member == object.end() ? null : *member;
}

} // namespace zq
