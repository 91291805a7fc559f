#pragma once

#include "app/msg/Amount.h"
#include "app/msg/Cmd.h"

#include <concepts>
#include <vector>

// What the catalogue is written with. A class lists its fields once, in wire order, for both directions:
//
//     void serialize(auto& io) { io(result, sInt(gold), sCharBuf(account), players); }
//
// A field's type picks its wire form (docs/wire-format.md has the table); the helpers below name the form where the
// type alone does not. `serialize` is a template so that only the family's .cpp pays for compiling it.

namespace zq {

inline constexpr std::size_t GAME_ID_LENGTH = 256;

using Bytes = std::vector<std::uint8_t>;

/// What the codec needs of the higher layers, which the caller hands in: mostly the settings that shape the bytes.
struct WireSettings {
    /// Written for a message whose own `m_s_mdkey` is empty.
    std::string_view headerKey;
    bool G_SERVER_SUPPORT_PAY_BACK = true;
    bool G_OPEN_PAY_BACK = true;
    /// For the log: names a received id that is no command but equals one of the app's constants.
    ConstantNamer constantName = nullptr;
};

/// The header of every message. Each message gives the six spares a meaning of its own.
struct BaseMsg {
    int m_flag = 0;
    std::string m_s_mdkey;
    int unused0 = 0;
    int unused1 = 0;
    int unused2 = 0;
    int unused3 = 0;
    int unused4 = 0;
    int unused5 = 0;
    /// A `roomID` in the body hides this one: it is written in both places, and wins on reading.
    int roomID = 0;
};

/// The base of the message class for one command; by itself, the header alone.
template <Cmd Command>
struct Msg : BaseMsg {
    static constexpr Cmd m_cmd = Command;

    void serialize(auto&) {}
};

template <class T>
concept MessageClass = std::derived_from<T, BaseMsg> && requires {
    T::m_cmd;
};

/// A nested record: no header and no command. It travels behind the server's name for it.
template <class T>
concept RecordClass = !MessageClass<T> && requires {
    T::s_server_class_name;
};

/// The classes of one family, for the registry (see Catalogue.h).
template <class... Classes>
struct ClassList {};

namespace wire {

struct NarrowAmount {
    Amount& value;
};
struct NarrowAmounts {
    std::vector<Amount>& values;
};
struct Long {
    std::int64_t& value;
};
struct CharBuf {
    std::string& text;
    std::size_t width;
};
struct Binary {
    std::string& bytes;
};

} // namespace wire

/// An amount that travels in 32 bits. A message with one that does not fit is not written.
inline wire::NarrowAmount sInt(Amount& value) {
    return {value};
}
inline wire::NarrowAmounts sIntArray(std::vector<Amount>& values) {
    return {values};
}
inline wire::Long sLong(std::int64_t& value) {
    return {value};
}
inline wire::CharBuf sCharBuf(std::string& text, std::size_t width = GAME_ID_LENGTH) {
    return {text, width};
}
/// Bare bytes without a count: as many are read as the field already holds.
inline wire::Binary sBinary(std::string& bytes) {
    return {bytes};
}

} // namespace zq
