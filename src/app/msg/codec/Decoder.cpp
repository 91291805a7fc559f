#include "app/msg/codec/Decoder.h"

#include "engine/core/Log.h"

namespace zq {
namespace {

/// The peer names the classes, so it could otherwise nest records until the stack runs out.
constexpr int kMaxDepth = 8;

} // namespace

void Decoder::field(wire::Binary binary) {
    const auto bytes = in_.raw(binary.bytes.size());
    binary.bytes.assign(bytes.begin(), bytes.end());
}

void Decoder::field(std::vector<std::string>& texts) {
    texts.resize(in_.count(sizeof(std::int32_t)));
    for (std::string& text : texts)
        field(text);
}

void Decoder::field(AnyRecord& record) {
    if (const auto className = in_.text(); !className.empty())
        for (AnyRecord& read : anyBodies(className, 1))
            record = std::move(read);
}

void Decoder::field(AnyRecords& records) {
    if (const auto count = in_.count(1))
        records = anyBodies(in_.text(), count);
}

bool Decoder::opensRecord(std::string_view expected) {
    const auto className = in_.text();
    if (className.empty())
        return false;
    if (className == expected)
        return true;
    skipBodies(className, 1, expected);
    return false;
}

bool Decoder::opensList(std::string_view expected, std::size_t count) {
    const auto className = in_.text();
    if (className == expected && !className.empty())
        return true;
    skipBodies(className, count, expected);
    return false;
}

AnyRecords Decoder::anyBodies(std::string_view className, std::size_t count) {
    if (depth_ == kMaxDepth)
        in_.fail();
    if (failed())
        return {};
    const MsgClass* type = msg_map::getMsgByClassName(className);
    if (!type) {
        // Nobody knows where these bodies end: harmless at the end of a message, an error for any field after them.
        in_.skipRest();
        return {};
    }
    AnyRecords records;
    ++depth_;
    for (; count > 0 && !failed(); --count)
        records.push_back(type->read(*this));
    --depth_;
    return records;
}

void Decoder::skipBodies(std::string_view className, std::size_t count, std::string_view expected) {
    if (!anyBodies(className, count).empty())
        logError("ignored {} where {} belongs", className, expected);
}

} // namespace zq
