#pragma once

#include "app/msg/AnyRecord.h"
#include "app/msg/Message.h"
#include "host/MsgObj.h"

namespace zq {

class Decoder;
template <class Sink>
class Encoder;

/// What the registry knows of a class. Beside its key, a message has the first group, a record the second.
struct MsgClass {
    std::string_view key;

    Cmd m_cmd{};
    std::optional<Message> (*decode)(std::span<const std::uint8_t> frame, const WireSettings&) = nullptr;
    bool (*encode)(const BaseMsg&, const WireSettings&, MsgObj& out) = nullptr;

    std::string_view s_server_class_name;
    AnyRecord (*read)(Decoder&) = nullptr;
    void (*measure)(const AnyRecord&, Encoder<ByteCounter>&) = nullptr;
    void (*write)(const AnyRecord&, Encoder<ByteWriter>&) = nullptr;
};

/// The registry's rows for one family. Defined in codec/Family.h and instantiated in the family's .cpp.
template <class... Classes>
[[nodiscard]] std::span<const MsgClass> classesOf(ClassList<Classes...>);

/// The class registry, filled from Catalogue.h at first use. A miss is logged and gives null.
namespace msg_map {

[[nodiscard]] const MsgClass* getMsgByCmd(Cmd cmd, ConstantNamer constantName = nullptr);
[[nodiscard]] const MsgClass* getMsgByClassName(std::string_view serverClassName);
/// By the name of the struct, such as "GamePlayerVO".
[[nodiscard]] const MsgClass* getMsgByClass(std::string_view key);

} // namespace msg_map

} // namespace zq
