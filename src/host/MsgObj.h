#pragma once

#include "host/WireBytes.h"

#include <optional>
#include <string>
#include <vector>

namespace zq {

enum class MsgMode { Read = 1, Write = 2 };
inline constexpr MsgMode MSG_READ_MODE = MsgMode::Read;
inline constexpr MsgMode MSG_WRITE_MODE = MsgMode::Write;

/// The most that a frame's first int, its whole length, may announce.
inline constexpr std::size_t kMaxFrameSize = 4 << 20;
inline constexpr std::size_t kMaxInflatedSize = 16 << 20;

/// The bytes of one message. In write mode a field call stores its argument at the cursor and returns it; in read
/// mode it ignores the argument and returns the next field. After a read error the buffer stays `failed()`.
class MsgObj {
public:
    explicit MsgObj(MsgMode mode = MSG_WRITE_MODE) : mode_(mode) {}
    /// A received frame, its length included, in read mode.
    explicit MsgObj(std::vector<std::uint8_t> frame) : bytes_(std::move(frame)), mode_(MSG_READ_MODE) {}

    [[nodiscard]] MsgMode getMode() const { return mode_; }
    void setMode(MsgMode mode) { mode_ = mode; }
    void setCursor(std::size_t offset);

    std::uint8_t sByte(std::uint8_t value = 0);
    std::int32_t sInt(std::int32_t value = 0);
    std::int64_t sLong(std::int64_t value = 0);
    float sFloat(float value = 0);
    double sDouble(double value = 0);
    std::string sString(std::string_view value = {});
    std::string sCharBuf(std::string_view value, std::size_t width);
    /// `length` bare bytes; a shorter value is padded with zeros.
    std::string sBinary(std::string_view value, std::size_t length);

    /// Inflates the compressed block at the cursor. Nothing when there is none; a damaged one also fails the buffer.
    [[nodiscard]] std::optional<MsgObj> unZip();
    [[nodiscard]] static std::optional<MsgObj> unZip(ByteReader& reader);

    /// Reserves `size` more bytes.
    void expand_check(std::size_t size);
    /// Moves the cursor past `size` bytes, growing the buffer as needed, and returns a writer that must fill them.
    [[nodiscard]] ByteWriter claim(std::size_t size) {
        cursor_ += size;
        // The codec claims a whole frame at once, and building a vector is quicker than growing one.
        if (bytes_.empty())
            bytes_ = std::vector<std::uint8_t>(cursor_);
        else if (bytes_.size() < cursor_)
            bytes_.resize(cursor_);
        return ByteWriter(bytes_.data() + cursor_ - size);
    }

    /// The header's command id, wherever the cursor is; 0 when the buffer is too short to hold one.
    [[nodiscard]] std::int32_t getCmd() const;
    /// Stores the total length in the first int.
    void fix_size() {
        if (bytes_.size() >= sizeof(std::int32_t))
            ByteWriter(bytes_.data()).number(static_cast<std::int32_t>(bytes_.size()));
    }
    /// Keeps the stamp with the buffer; no byte changes.
    void fix_md5(std::int64_t stamp) { stamp_ = stamp; }

    [[nodiscard]] std::int64_t stamp() const { return stamp_; }
    [[nodiscard]] bool failed() const { return failed_; }
    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    template <class Read>
    auto read(Read field);
    template <class Write>
    void write(Write field);
    template <WireNumber T>
    T number(T value);

    std::vector<std::uint8_t> bytes_;
    std::size_t cursor_ = 0;
    std::int64_t stamp_ = 0;
    MsgMode mode_;
    bool failed_ = false;
};

} // namespace zq
