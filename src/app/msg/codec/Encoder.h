#pragma once

#include "app/msg/msg_map.h"

#include <utility>

namespace zq {

/// The writing side of `serialize`. It runs twice per message: over a `ByteCounter`, to learn the size and whether
/// every value fits, then over a `ByteWriter`.
template <class Sink>
class Encoder {
public:
    static constexpr bool reading = false;

    Encoder(Sink sink, const WireSettings& settings) : sink_(sink), settings_(settings) {}

    void operator()(const auto&... fields) { (field(fields), ...); }

    /// The fields of a record or message, without a name before them.
    template <class T>
    void body(const T& value) {
        // `serialize` is not const because it also reads; given an encoder, it changes nothing.
        const_cast<T&>(value).serialize(*this);
    }

    void header(Cmd cmd, const BaseMsg& msg, int roomID) {
        constexpr int kLength = 0, kSessionId = 0;
        (*this)(kLength, msg.m_flag, static_cast<int>(cmd), kSessionId, kSessionId);
        sink_.text(msg.m_s_mdkey.empty() ? settings_.headerKey : msg.m_s_mdkey);
        (*this)(msg.unused0, msg.unused1, msg.unused2, msg.unused3, msg.unused4, msg.unused5, roomID);
    }

    [[nodiscard]] const WireSettings& settings() const { return settings_; }
    [[nodiscard]] const Sink& sink() const { return sink_; }
    [[nodiscard]] bool failed() const { return failed_; }

    /// A count and that many bodies, without a class name.
    template <class T>
    void bareList(const std::vector<T>& items) {
        count(items);
        for (const T& item : items)
            body(item);
    }

private:
    void field(int value) { sink_.number(value); }
    void field(std::uint8_t value) { sink_.number(value); }
    void field(float value) { sink_.number(value); }
    void field(double value) { sink_.number(value); }
    /// Say which width is meant: `sInt` or `sLong`.
    void field(std::int64_t) = delete;
    void field(wire::Long wide) { sink_.number(wide.value); }
    void field(wire::NarrowAmount amount) { narrow(amount.value); }

    void field(const std::string& text) { sink_.text(text); }
    void field(wire::CharBuf buffer) { sink_.fixedText(buffer.text, buffer.width); }
    void field(wire::Binary binary) { sink_.raw(binary.bytes.data(), binary.bytes.size()); }

    void field(const Bytes& bytes) {
        count(bytes);
        sink_.raw(bytes.data(), bytes.size());
    }
    void field(const std::vector<int>& values) { list(values); }
    void field(const std::vector<std::string>& texts) { list(texts); }
    void field(wire::NarrowAmounts amounts) {
        count(amounts.values);
        for (const Amount amount : amounts.values)
            narrow(amount);
    }

    template <RecordClass T>
    void field(const T& record) {
        sink_.text(T::s_server_class_name);
        body(record);
    }
    template <RecordClass T>
    void field(const std::optional<T>& record) {
        if (record)
            field(*record);
        else
            sink_.text({});
    }
    template <RecordClass T>
    void field(const std::vector<T>& records) {
        count(records);
        if (!records.empty())
            sink_.text(T::s_server_class_name);
        for (const T& record : records)
            body(record);
    }

    void field(const AnyRecord& record) {
        sink_.text(record.className());
        if (record)
            anyBodies({&record, 1});
    }
    void field(const AnyRecords& records) {
        count(records);
        if (records.empty())
            return;
        sink_.text(records.front().className());
        anyBodies(records);
    }

    void count(const auto& items) { sink_.number(static_cast<std::int32_t>(items.size())); }
    void list(const auto& items) {
        count(items);
        for (const auto& item : items)
            field(item);
    }
    void narrow(Amount amount) {
        failed_ |= !std::in_range<std::int32_t>(amount);
        sink_.number(static_cast<std::int32_t>(amount));
    }
    void anyBodies(std::span<const AnyRecord> records) {
        const MsgClass* type = msg_map::getMsgByClassName(records.front().className());
        for (const AnyRecord& record : records) {
            if (!type || record.className() != type->s_server_class_name)
                failed_ = true;
            else if constexpr (std::same_as<Sink, ByteCounter>)
                type->measure(record, *this);
            else
                type->write(record, *this);
        }
    }

    Sink sink_;
    const WireSettings& settings_;
    bool failed_ = false;
};

} // namespace zq
