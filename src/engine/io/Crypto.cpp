/*
 * Turns bytes into text forms and back, and seals them with authenticated encryption, all through
 * OpenSSL's EVP calls. Sealing and unsealing share `runGcm`, which differs by direction only in
 * how it treats the tag. A failure to decode or unseal comes back as an empty optional, while a
 * missing generator or digest, or a key that cannot encrypt, throws.
 */
#include "engine/io/Crypto.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace zq {
namespace {

// The nonce length that OpenSSL takes for GCM by default, so `runGcm` sets none; another size
// would need a control call before the nonce is given.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int lengthOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

enum class Direction { decrypt, encrypt };

/// Encrypting fills `tag`; decrypting checks it.
std::optional<std::string> runGcm(Direction direction, std::string_view key, std::string_view nonce,
                                  std::string_view input, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypt = direction == Direction::encrypt;
    std::string output(input.size(), '\0');
    int length = 0;
    // The key's size is checked first because OpenSSL reads 32 bytes whatever the view holds. The
    // tag must be set before the final call, which checks it, and can be fetched only after that
    // call, which completes it.
    const bool done = key.size() == kSealKeySize &&
                      EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, in(key), in(nonce), encrypt) == 1 &&
                      EVP_CipherUpdate(cipher, out(output), &length, in(input), lengthOf(input)) == 1 &&
                      (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
                      EVP_CipherFinal_ex(cipher, out(output) + length, &length) == 1 &&
                      (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
    // Decrypted bytes are dropped unless the final call has accepted the tag, so a caller never
    // sees unverified plain text.
    return done ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace

std::string toHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // Unsigned, so that a byte such as 0xAF gives the indexes 10 and 15, not a negative one.
    for (const unsigned char byte : bytes)
        text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

std::string md5Hex(std::string_view bytes) {
    std::string digest(16, '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), out(digest), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    return toHex(digest);
}

std::string base64Encode(std::string_view bytes) {
    // One byte more than the text, for the NUL that the encoder writes: 4 bytes need 9, and the
    // resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(out(text), in(bytes), lengthOf(bytes)));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.empty())
        return "";
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(out(bytes), in(text), lengthOf(text));
    if (length < 3)
        return std::nullopt;
    // The decoder counts padding as zero bytes: "TQ==" gives 3, and each of the two tests takes
    // one off, which leaves 1.
    bytes.resize(length - text.ends_with('=') - text.ends_with("=="));
    // The decoder forgives misplaced padding and blanks.
    return base64Encode(bytes) == text ? std::optional(std::move(bytes)) : std::nullopt;
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(out(bytes), lengthOf(bytes)) != 1)
        throw std::runtime_error("the system has no random numbers");
    return bytes;
}

std::string seal(std::string_view key, std::string_view plain) {
    // Drawn anew for each call, as GCM loses its protection when a nonce is repeated under one
    // key.
    const std::string nonce = secureRandomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    const auto cipherText = runGcm(Direction::encrypt, key, nonce, plain, tag);
    if (!cipherText)
        throw std::invalid_argument("cannot encrypt with this key");
    return nonce + *cipherText + tag;
}

std::optional<std::string> unseal(std::string_view key, std::string_view sealed) {
    // At exactly 28 bytes the cipher text is empty, which is how an empty plain text is sealed.
    if (sealed.size() < kNonceSize + kTagSize)
        return std::nullopt;
    std::string tag(sealed.substr(sealed.size() - kTagSize));
    sealed.remove_suffix(kTagSize);
    return runGcm(Direction::decrypt, key, sealed.substr(0, kNonceSize), sealed.substr(kNonceSize), tag);
}

} // namespace zq
