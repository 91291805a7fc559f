#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zq {

/// Two lowercase digits per byte.
[[nodiscard]] std::string toHex(std::string_view bytes);
[[nodiscard]] std::string md5Hex(std::string_view bytes);

[[nodiscard]] std::string base64Encode(std::string_view bytes);
[[nodiscard]] std::optional<std::string> base64Decode(std::string_view text);

/// Bytes from the system's generator, fit for keys.
[[nodiscard]] std::string secureRandomBytes(std::size_t count);

inline constexpr std::size_t kSealKeySize = 32;

/// AES-256-GCM under a key of `kSealKeySize` bytes: a fresh nonce, the cipher text, then the tag.
[[nodiscard]] std::string seal(std::string_view key, std::string_view plain);
/// Nothing when the key is wrong or the bytes have been changed.
[[nodiscard]] std::optional<std::string> unseal(std::string_view key, std::string_view sealed);

} // namespace zq
