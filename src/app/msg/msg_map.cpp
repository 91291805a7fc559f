/*
 * Finds the registry row of a class by command, by server class name or by struct name. The first
 * lookup fills three maps from the families in the catalogue, and later lookups only read them.
 * Commands go through a gapless slot number into an array, names through hash maps. A miss is
 * logged and returned as null, so callers must check the result.
 */
#include "app/msg/msg_map.h"

#include "app/msg/Catalogue.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace zq::msg_map {
namespace {

/// What a class is found by.
struct Key {
    Cmd cmd{};
    std::string_view name;
};

template <class T>
constexpr Key keyOf() {
    if constexpr (MessageClass<T>)
        return {.cmd = T::m_cmd};
    else
        return {.name = T::s_server_class_name};
}

template <class... Classes>
constexpr bool keysAreUnique(ClassList<Classes...>) {
    // Compares each key with those before it. Messages have an empty name and clash by command;
    // records share the empty command `Cmd{}`, so for them the names decide.
    const Key keys[] = {keyOf<Classes>()...};
    for (const Key* a = std::begin(keys); a != std::end(keys); ++a)
        for (const Key* b = keys; b != a; ++b)
            if (a->cmd == b->cmd && (a->cmd != Cmd{} || (!a->name.empty() && a->name == b->name)))
                return false;
    return true;
}
static_assert(keysAreUnique(msgStructs{}), "two classes share a command or a server class name");

/// The commands, numbered without gaps.
enum Slot : std::size_t {
#define ZQ_CMD(key, id) key,
#include "app/msg/Commands.def"
#undef ZQ_CMD
    // Comes last, so it equals the number of commands: with three commands the slots are 0 to 2
    // and this is 3.
    kNoCommand
};

/// Every message passes here, and a switch is quicker than a hash.
inline Slot slotOf(Cmd cmd) {
    switch (cmd) {
#define ZQ_CMD(key, id)                                                                                                \
    case Cmd::key:                                                                                                     \
        return key;
#include "app/msg/Commands.def"
#undef ZQ_CMD
    }
    return kNoCommand;
}

struct Maps {
    // The extra element belongs to `kNoCommand`, so a command outside the list still gives a valid
    // index.
    std::array<const MsgClass*, kNoCommand + 1> map_cmd{};
    std::unordered_map<std::string_view, const MsgClass*> map_class_name;
    std::unordered_map<std::string_view, const MsgClass*> map_key;
};

template <class... Families>
[[gnu::cold]] Maps init(ClassList<Families...>) {
    Maps maps;
    for (const auto family : {classesOf(Families{})...}) {
        for (const MsgClass& row : family) {
            // Stores the address of the row, not a copy, so the families' rows must outlive the
            // maps.
            maps.map_key[row.key] = &row;
            if (row.decode)
                maps.map_cmd[slotOf(row.m_cmd)] = &row;
            else if (!row.s_server_class_name.empty())
                maps.map_class_name[row.s_server_class_name] = &row;
        }
    }
    return maps;
}

inline const Maps& maps() {
    // A function-local static is built once, on the first call, even if several threads arrive
    // together.
    static const Maps filled = init(Catalogue{});
    return filled;
}

/// The name comes from the peer, so the log gets one short line of it at most.
std::string loggable(std::string_view name) {
    constexpr std::size_t kMaxLength = 100;
    std::string line(name.substr(0, kMaxLength));
    // Replaces everything outside printable ASCII, so a line break in the name cannot start a new
    // log line. A three-byte UTF-8 character becomes three question marks.
    std::ranges::replace_if(
        line, [](char c) { return c < ' ' || c > '~'; }, '?');
    return line;
}

[[gnu::cold]] void logMiss(Cmd cmd, ConstantNamer constantName) {
    logInfo("no msg {}", cmdLabel(cmd, constantName));
}

const MsgClass* findByName(const auto& classes, std::string_view name) {
    if (const auto found = classes.find(name); found != classes.end())
        return found->second;
    logInfo("no msg {}", loggable(name));
    return nullptr;
}

} // namespace

const MsgClass* getMsgByCmd(Cmd cmd, ConstantNamer constantName) {
    const MsgClass* type = maps().map_cmd[slotOf(cmd)];
    if (!type)
        logMiss(cmd, constantName);
    return type;
}

const MsgClass* getMsgByClassName(std::string_view serverClassName) {
    return findByName(maps().map_class_name, serverClassName);
}

const MsgClass* getMsgByClass(std::string_view key) {
    return findByName(maps().map_key, key);
}

} // namespace zq::msg_map
