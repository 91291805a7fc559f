#include "app/global/format/Validators.h"

#include "app/global/format/Strings.h"

namespace zq {
namespace {

/// The bytes for which `keep(byte, next)` holds; after the last byte comes a zero.
template <class Keep>
std::string filter(std::string_view text, Keep keep) {
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (keep(text[i], i + 1 < text.size() ? text[i + 1] : '\0'))
            kept += text[i];
    return kept;
}

Validity verdict(std::string_view text, bool wellFormed = true) {
    if (text.empty())
        return Validity::Empty;
    return wellFormed ? Validity::Valid : Validity::Invalid;
}

} // namespace

std::string RejectChinese(std::string_view text) {
    return filter(text, [](unsigned char byte, unsigned char next) {
        const bool continued = (next & 0xC0) == 0x80;
        return byte < 0x80 && byte != ' ' && !continued;
    });
}

std::string RejectSpecialChar(std::string_view text) {
    return filter(
        text, [](char byte, char next) { return (is_number(byte) || isUpper(byte) || byte == 0) && !isLower(next); });
}

std::string RejectUnNumChar(std::string_view text) {
    return filter(text, [](char byte, char) { return is_number(byte) || byte == 0; });
}

Validity verifyPhone(std::string_view text) {
    return verdict(text, text.size() == kPhoneLength);
}

Validity verifyBankAccount(std::string_view text) {
    return verdict(text, text.size() >= 6);
}

Validity verifyName(std::string_view text) {
    return verdict(text);
}

Validity verifyPassword(std::string_view text) {
    return verdict(text);
}

Validity verifyOTP(std::string_view text) {
    return verdict(text);
}

Validity verifyUPI(std::string_view text) {
    return verdict(text);
}

Validity verifyIFSC(std::string_view text) {
    return verdict(text);
}

Validity verifyBankName(std::string_view text) {
    return verdict(text);
}

Validity verifyMail(std::string_view text) {
    return verdict(text);
}

Validity verifyBindCode(std::string_view text) {
    return verdict(text);
}

} // namespace zq
