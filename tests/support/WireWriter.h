#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zq::test {

struct WireHeader {
    int flag = 0;
    std::string_view key = "0123456789abcdef0123456789abcdef";
    std::array<int, 6> unused{};
    int roomID = 0;
};

/// Writes bytes as a server would. It follows docs/wire-format.md and shares no code with the client's codec.
class WireWriter {
public:
    /// Bare fields, without a header.
    WireWriter() = default;
    /// Starts a frame with its header.
    explicit WireWriter(int cmd, const WireHeader& header = {});

    WireWriter& byte(int value);
    WireWriter& ints(std::initializer_list<int> values);
    /// `count` ints of 0: also that many empty texts or empty lists.
    WireWriter& zeros(int count);
    WireWriter& int64(std::int64_t value);
    WireWriter& float32(float value);
    WireWriter& text(std::string_view value);
    WireWriter& fixedText(std::string_view value, std::size_t width = 256);
    WireWriter& raw(std::string_view bytes);
    /// The count and class name that open a list of records.
    WireWriter& list(int count, std::string_view className);
    /// A compressed block of these bytes.
    WireWriter& zipped(const std::vector<std::uint8_t>& plain);

    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    /// The bytes, with their length in the first int.
    [[nodiscard]] std::vector<std::uint8_t> frame() const;
    /// The same, as a `TcpPeer` sends it.
    [[nodiscard]] std::string str() const;

private:
    WireWriter& put(std::uint64_t value, int size);

    std::vector<std::uint8_t> bytes_;
};

} // namespace zq::test
