/*
 * Fills a fixed-width text field: longer text is cut by utf8::truncate, and the bytes left over
 * become zeros.
 */
#include "host/WireBytes.h"

#include "engine/core/Utf8.h"

#include <algorithm>

namespace zq {

void ByteWriter::fill(std::uint8_t* field, std::string_view text, std::size_t width) {
    if (text.size() > width)
        text = utf8::truncate(text, width);
    std::copy(text.begin(), text.end(), reinterpret_cast<char*>(field));
    std::memset(field + text.size(), 0, width - text.size());
}

} // namespace zq
