/*
 * Builds a frame by appending big-endian fields to one buffer, each call returning the writer so
 * that calls chain. The header starts with a length of 0, which frame() fills in on a copy, so
 * more fields can still follow.
 */
#include "support/WireWriter.h"

#include <algorithm>
#include <bit>
#include <zlib.h>

namespace zq::test {

WireWriter::WireWriter(int cmd, const WireHeader& header) {
    ints({0, header.flag, cmd, 0, 0}).text(header.key);
    for (const int spare : header.unused)
        ints({spare});
    ints({header.roomID});
}

WireWriter& WireWriter::put(std::uint64_t value, int size) {
    // Highest byte first: put(258, 4) shifts by 24, 16, 8 and 0 and appends 0, 0, 1, 2.
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
    return *this;
}

WireWriter& WireWriter::byte(int value) {
    return put(value, 1);
}

WireWriter& WireWriter::ints(std::initializer_list<int> values) {
    for (const int value : values)
        put(value, 4);
    return *this;
}

WireWriter& WireWriter::zeros(int count) {
    return fixedText("", 4 * count);
}

WireWriter& WireWriter::int64(std::int64_t value) {
    return put(value, 8);
}

WireWriter& WireWriter::float32(float value) {
    return put(std::bit_cast<std::uint32_t>(value), 4);
}

WireWriter& WireWriter::text(std::string_view value) {
    return put(value.size(), 4).raw(value);
}

WireWriter& WireWriter::fixedText(std::string_view value, std::size_t width) {
    // Taken before the append, so that resize() pads a short value with zeros and cuts a long one
    // to the width.
    const auto end = bytes_.size() + width;
    raw(value);
    bytes_.resize(end);
    return *this;
}

WireWriter& WireWriter::raw(std::string_view bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

WireWriter& WireWriter::list(int count, std::string_view className) {
    return ints({count}).text(className);
}

WireWriter& WireWriter::zipped(const std::vector<std::uint8_t>& plain) {
    uLongf size = compressBound(plain.size());
    std::vector<std::uint8_t> block(size);
    // `size` goes in as the room in the block and comes out as the compressed length, which text()
    // writes in front.
    compress(block.data(), &size, plain.data(), plain.size());
    return text({reinterpret_cast<const char*>(block.data()), size});
}

std::vector<std::uint8_t> WireWriter::frame() const {
    auto whole = bytes_;
    // The length counts its own four bytes and overwrites the first four, so the buffer must begin
    // with a placeholder int.
    std::ranges::copy(WireWriter().put(whole.size(), 4).bytes(), whole.begin());
    return whole;
}

std::string WireWriter::str() const {
    const auto whole = frame();
    return {whole.begin(), whole.end()};
}

} // namespace zq::test
