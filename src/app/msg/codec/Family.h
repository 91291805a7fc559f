#pragma once

// Included only by the .cpp of each family, which compiles the family's codec with one line:
//
//     template std::span<const MsgClass> classesOf(LinkClasses);

#include "app/msg/codec/Decoder.h"
#include "app/msg/codec/Encoder.h"

namespace zq {
namespace wire {

template <MessageClass T>
[[gnu::flatten]] std::optional<Message> decode(std::span<const std::uint8_t> frame, const WireSettings& settings) {
    // Every field has a default of its own, so the memory needs no clearing first.
    auto message = std::make_shared_for_overwrite<T>();
    Decoder decoder(frame, settings);
    decoder.header(*message);
    message->serialize(decoder);
    if (decoder.failed())
        return std::nullopt;
    return Message(std::move(message));
}

template <MessageClass T>
[[gnu::flatten]] bool encode(const BaseMsg& header, const WireSettings& settings, MsgObj& out) {
    const auto& message = static_cast<const T&>(header);
    Encoder size(ByteCounter{}, settings);
    size.header(T::m_cmd, message, message.roomID);
    size.body(message);
    if (size.failed() || size.sink().total > kMaxFrameSize)
        return false;

    Encoder encoder(out.claim(size.sink().total), settings);
    encoder.header(T::m_cmd, message, message.roomID);
    encoder.body(message);
    return true;
}

template <RecordClass T>
AnyRecord readRecord(Decoder& decoder) {
    T record;
    record.serialize(decoder);
    return record;
}

template <RecordClass T, class Sink>
void writeRecord(const AnyRecord& record, Encoder<Sink>& encoder) {
    encoder.body(*record.as<T>());
}

/// The struct's own name, cut out of the compiler's name for this function: "... [with T = zq::Name; ...]".
template <class T>
constexpr std::string_view classKey() {
    constexpr std::string_view kSignature = __PRETTY_FUNCTION__, kLead = "T = zq::";
    constexpr auto start = kSignature.find(kLead) + kLead.size();
    return kSignature.substr(start, kSignature.find_first_of(";]", start) - start);
}

template <class T>
constexpr MsgClass describe() {
    if constexpr (MessageClass<T>)
        return {.key = classKey<T>(), .m_cmd = T::m_cmd, .decode = decode<T>, .encode = encode<T>};
    else if constexpr (T::s_server_class_name.empty())
        return {.key = classKey<T>()};
    else
        return {.key = classKey<T>(),
                .s_server_class_name = T::s_server_class_name,
                .read = readRecord<T>,
                .measure = writeRecord<T, ByteCounter>,
                .write = writeRecord<T, ByteWriter>};
}

} // namespace wire

template <class... Classes>
std::span<const MsgClass> classesOf(ClassList<Classes...>) {
    static constexpr MsgClass rows[] = {wire::describe<Classes>()...};
    return rows;
}

} // namespace zq
