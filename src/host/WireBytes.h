#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

// How each kind of field lies in bytes; docs/wire-format.md tells it in prose.

namespace zq {

template <class T>
concept WireNumber = std::same_as<T, std::uint8_t> || std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> ||
    std::same_as<T, float> || std::same_as<T, double>;

/// Turns host order into big-endian, and back.
template <WireNumber T>
[[nodiscard]] constexpr T bigEndian(T value) {
    if constexpr (std::endian::native == std::endian::big || sizeof(T) == 1)
        return value;
    else if constexpr (sizeof(T) == 4)
        return std::bit_cast<T>(__builtin_bswap32(std::bit_cast<std::uint32_t>(value)));
    else
        return std::bit_cast<T>(__builtin_bswap64(std::bit_cast<std::uint64_t>(value)));
}

/// Writes without bounds checks, into room that a `ByteCounter` has measured for the same calls.
class ByteWriter {
public:
    explicit ByteWriter(std::uint8_t* room) : at_(room) {}

    template <WireNumber T>
    void number(T value) {
        value = bigEndian(value);
        raw(&value, sizeof value);
    }
    void raw(const void* bytes, std::size_t size) {
        if (size != 0)
            std::memcpy(at_, bytes, size);
        at_ += size;
    }
    void text(std::string_view text) {
        number(static_cast<std::int32_t>(text.size()));
        raw(text.data(), text.size());
    }
    void fixedText(std::string_view text, std::size_t width) {
        fill(at_, text, width);
        at_ += width;
    }

private:
    static void fill(std::uint8_t* field, std::string_view text, std::size_t width);

    std::uint8_t* at_;
};

/// Takes the calls of a `ByteWriter` and only adds up their sizes.
struct ByteCounter {
    std::size_t total = 0;

    void number(WireNumber auto value) { total += sizeof value; }
    void raw(const void*, std::size_t size) { total += size; }
    void text(std::string_view text) { total += sizeof(std::int32_t) + text.size(); }
    void fixedText(std::string_view, std::size_t width) { total += width; }
};

/// Reads untrusted bytes. After its first error it stays failed and yields zeros and empty texts.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    template <WireNumber T>
    [[nodiscard]] T number() {
        T value{};
        if (require(sizeof value)) {
            std::memcpy(&value, at_, sizeof value);
            at_ += sizeof value;
        }
        return bigEndian(value);
    }
    [[nodiscard]] std::span<const std::uint8_t> raw(std::size_t size) {
        if (!require(size))
            return {};
        at_ += size;
        return {at_ - size, size};
    }
    /// A negative length becomes a huge one, and so an error.
    [[nodiscard]] std::string_view text() { return chars(static_cast<std::size_t>(number<std::int32_t>())); }
    [[nodiscard]] std::string_view fixedText(std::size_t width) {
        const auto field = chars(width);
        return field.substr(0, field.find('\0'));
    }
    /// A list's length: 0 when below 1; an error when that many items of `itemSize` bytes cannot follow.
    [[nodiscard]] std::size_t count(std::size_t itemSize) {
        const auto announced = number<std::int32_t>();
        const auto items = static_cast<std::size_t>(announced);
        return announced > 0 && require(items * itemSize) ? items : 0;
    }

    void skipRest() { at_ = end_; }
    void fail() {
        failed_ = true;
        skipRest();
    }
    [[nodiscard]] bool failed() const { return failed_; }
    [[nodiscard]] std::size_t remaining() const { return static_cast<std::size_t>(end_ - at_); }

private:
    bool require(std::size_t size) {
        if (size <= remaining()) [[likely]]
            return true;
        fail();
        return false;
    }
    std::string_view chars(std::size_t size) {
        const auto bytes = raw(size);
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

    const std::uint8_t* at_;
    const std::uint8_t* end_;
    bool failed_ = false;
};

} // namespace zq
