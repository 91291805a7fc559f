#include "host/MsgObj.h"

#include <algorithm>

#define ZLIB_CONST
#include <zlib.h>

namespace zq {
namespace {

constexpr std::size_t kCmdOffset = 8;

std::optional<std::vector<std::uint8_t>> inflateBlock(std::span<const std::uint8_t> block) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    stream.next_in = block.data();
    stream.avail_in = static_cast<uInt>(block.size());

    // One byte past the limit tells a block that just fits from one that does not.
    std::vector<std::uint8_t> inflated;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= kMaxInflatedSize) {
        inflated.resize(std::min<std::size_t>(2 * stream.total_out + 4096, kMaxInflatedSize + 1));
        stream.next_out = inflated.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(inflated.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    inflated.resize(stream.total_out);
    inflateEnd(&stream);
    if (status != Z_STREAM_END || inflated.size() > kMaxInflatedSize)
        return std::nullopt;
    return inflated;
}

} // namespace

template <class Read>
auto MsgObj::read(Read field) {
    ByteReader reader(bytes().subspan(cursor_));
    if (failed_)
        reader.fail();
    auto value = field(reader);
    cursor_ = bytes_.size() - reader.remaining();
    failed_ = reader.failed();
    return value;
}

template <class Write>
void MsgObj::write(Write field) {
    ByteCounter size;
    field(size);
    auto writer = claim(size.total);
    field(writer);
}

template <WireNumber T>
T MsgObj::number(T value) {
    if (mode_ == MSG_READ_MODE)
        return read([](ByteReader& in) { return in.number<T>(); });
    claim(sizeof value).number(value);
    return value;
}

void MsgObj::setCursor(std::size_t offset) {
    cursor_ = std::min(offset, bytes_.size());
}

std::uint8_t MsgObj::sByte(std::uint8_t value) {
    return number(value);
}

std::int32_t MsgObj::sInt(std::int32_t value) {
    return number(value);
}

std::int64_t MsgObj::sLong(std::int64_t value) {
    return number(value);
}

float MsgObj::sFloat(float value) {
    return number(value);
}

double MsgObj::sDouble(double value) {
    return number(value);
}

std::string MsgObj::sString(std::string_view value) {
    if (mode_ == MSG_READ_MODE)
        return std::string(read([](ByteReader& in) { return in.text(); }));
    write([&](auto& out) { out.text(value); });
    return std::string(value);
}

std::string MsgObj::sCharBuf(std::string_view value, std::size_t width) {
    if (mode_ == MSG_READ_MODE)
        return std::string(read([&](ByteReader& in) { return in.fixedText(width); }));
    claim(width).fixedText(value, width);
    return std::string(value);
}

std::string MsgObj::sBinary(std::string_view value, std::size_t length) {
    if (mode_ == MSG_READ_MODE) {
        const auto field = read([&](ByteReader& in) { return in.raw(length); });
        return {field.begin(), field.end()};
    }
    std::string field(value);
    field.resize(length);
    claim(length).raw(field.data(), length);
    return field;
}

std::optional<MsgObj> MsgObj::unZip() {
    if (mode_ != MSG_READ_MODE)
        return std::nullopt;
    return read([](ByteReader& in) { return unZip(in); });
}

std::optional<MsgObj> MsgObj::unZip(ByteReader& reader) {
    if (reader.remaining() == 0)
        return std::nullopt;
    const auto block = reader.raw(reader.count(1));
    if (block.empty())
        return std::nullopt;
    if (auto inflated = inflateBlock(block))
        return MsgObj(std::move(*inflated));
    reader.fail();
    return std::nullopt;
}

void MsgObj::expand_check(std::size_t size) {
    if (cursor_ + size > bytes_.capacity())
        bytes_.reserve(std::max(cursor_ + size, 2 * bytes_.capacity()));
}

std::int32_t MsgObj::getCmd() const {
    return ByteReader(bytes().subspan(std::min(kCmdOffset, bytes_.size()))).number<std::int32_t>();
}

} // namespace zq
