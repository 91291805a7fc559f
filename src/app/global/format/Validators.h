#pragma once

#include <string>
#include <string_view>

// Filters and checks for what the player types. They are lenient on purpose: the server has the last word.
namespace zq {

/// Keeps the ASCII characters other than the space.
[[nodiscard]] std::string RejectChinese(std::string_view text);
/// Keeps the digits and capitals that no small letter follows.
[[nodiscard]] std::string RejectSpecialChar(std::string_view text);
/// Keeps the digits.
[[nodiscard]] std::string RejectUnNumChar(std::string_view text);

/// Of a mobile number without its country prefix.
inline constexpr int kPhoneLength = 10;

enum class Validity { Valid = 0, Empty = 1, Invalid = 2 };

/// `kPhoneLength` bytes.
[[nodiscard]] Validity verifyPhone(std::string_view text);
/// Six bytes or more.
[[nodiscard]] Validity verifyBankAccount(std::string_view text);

// These ask only that something was typed.
[[nodiscard]] Validity verifyName(std::string_view text);
[[nodiscard]] Validity verifyPassword(std::string_view text);
[[nodiscard]] Validity verifyOTP(std::string_view text);
[[nodiscard]] Validity verifyUPI(std::string_view text);
[[nodiscard]] Validity verifyIFSC(std::string_view text);
[[nodiscard]] Validity verifyBankName(std::string_view text);
[[nodiscard]] Validity verifyMail(std::string_view text);
[[nodiscard]] Validity verifyBindCode(std::string_view text);

} // namespace zq
