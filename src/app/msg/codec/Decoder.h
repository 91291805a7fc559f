#pragma once

#include "app/msg/msg_map.h"

namespace zq {

/// The reading side of `serialize`; it fills fresh instances. Nothing it has read may be used once it has `failed()`.
class Decoder {
public:
    static constexpr bool reading = true;

    Decoder(std::span<const std::uint8_t> bytes, const WireSettings& settings) : in_(bytes), settings_(settings) {}

    void operator()(auto&&... fields) { (field(fields), ...); }

    void header(BaseMsg& msg) {
        int dropped = 0;
        (*this)(dropped, msg.m_flag, dropped, dropped, dropped, msg.m_s_mdkey);
        (*this)(msg.unused0, msg.unused1, msg.unused2, msg.unused3, msg.unused4, msg.unused5, msg.roomID);
    }

    [[nodiscard]] const WireSettings& settings() const { return settings_; }
    [[nodiscard]] bool failed() const { return in_.failed(); }

    /// A count and that many bodies, without a class name.
    template <class T>
    void bareList(std::vector<T>& items) {
        bodies(items, in_.count(1));
    }

    /// The record's body from the compressed block at the cursor, if there is one.
    template <RecordClass T>
    void zipped(T& record) {
        if (const auto inflated = MsgObj::unZip(in_)) {
            Decoder inner(inflated->bytes(), settings_);
            record.serialize(inner);
            if (inner.failed())
                in_.fail();
        }
    }

private:
    /// A count alone reserves no more than this; a longer list grows as its rows prove to be there.
    static constexpr std::size_t kMaxReservedRows = 256;

    /// Building a string in place compiles inline, where assigning is a library call that must allow for overlap.
    /// It may not throw: that would leave the field destroyed.
    static void assign(std::string& text, std::string_view value) noexcept {
        std::destroy_at(&text);
        std::construct_at(&text, value);
    }

    void field(int& value) { value = in_.number<std::int32_t>(); }
    void field(std::uint8_t& value) { value = in_.number<std::uint8_t>(); }
    void field(float& value) { value = in_.number<float>(); }
    void field(double& value) { value = in_.number<double>(); }
    void field(wire::Long wide) { wide.value = in_.number<std::int64_t>(); }
    void field(wire::NarrowAmount amount) { amount.value = in_.number<std::int32_t>(); }

    void field(std::string& text) { assign(text, in_.text()); }
    void field(wire::CharBuf buffer) { assign(buffer.text, in_.fixedText(buffer.width)); }
    void field(wire::Binary binary);

    void field(Bytes& bytes) {
        const auto items = in_.raw(in_.count(1));
        bytes = Bytes(items.begin(), items.end());
    }
    void field(std::vector<int>& values) { ints(values); }
    void field(wire::NarrowAmounts amounts) { ints(amounts.values); }
    void field(std::vector<std::string>& texts);

    template <RecordClass T>
    void field(T& record) {
        if (opensRecord(T::s_server_class_name))
            record.serialize(*this);
    }
    template <RecordClass T>
    void field(std::optional<T>& record) {
        if (opensRecord(T::s_server_class_name))
            record.emplace().serialize(*this);
    }
    template <RecordClass T>
    void field(std::vector<T>& records) {
        if (const auto count = in_.count(1); count > 0 && opensList(T::s_server_class_name, count))
            bodies(records, count);
    }

    void field(AnyRecord& record);
    void field(AnyRecords& records);

    template <class Value>
    void ints(std::vector<Value>& values) {
        values = std::vector<Value>(in_.count(sizeof(std::int32_t)));
        for (Value& value : values)
            value = in_.number<std::int32_t>();
    }

    template <class T>
    void bodies(std::vector<T>& items, std::size_t count) {
        items.reserve(count < kMaxReservedRows ? count : kMaxReservedRows);
        for (; count > 0 && !failed(); --count)
            items.emplace_back().serialize(*this);
    }

    /// Reads a record's class name; true when a body of the `expected` class follows.
    bool opensRecord(std::string_view expected);
    /// The same for the one name before a list of `count` records.
    bool opensList(std::string_view expected, std::size_t count);
    AnyRecords anyBodies(std::string_view className, std::size_t count);
    void skipBodies(std::string_view className, std::size_t count, std::string_view expected);

    ByteReader in_;
    const WireSettings& settings_;
    int depth_ = 0;
};

} // namespace zq
