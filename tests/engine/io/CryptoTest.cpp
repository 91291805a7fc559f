/*
 * Checks the hashes, the base64 coding and the sealing of bytes against known values, round trips
 * and damaged input.
 */
#include "engine/io/Crypto.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(Crypto, MatchesThePublishedVectors) {
    EXPECT_EQ(md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    for (const auto& [bytes, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    // Refused are missing padding, a foreign character, padding alone, bytes after the padding,
    // and blanks.
    for (const char* text : {"Zg", "Z!==", "====", "Zg==Zg==", "    "})
        EXPECT_FALSE(base64Decode(text)) << text;
}

TEST(Crypto, SealedBytesOpenOnlyUnchangedAndWithTheirKey) {
    const std::string key = secureRandomBytes(kSealKeySize);
    const std::string sealed = seal(key, "hunter2");
    EXPECT_EQ(unseal(key, sealed), "hunter2");
    EXPECT_EQ(unseal(key, seal(key, "")), "");
    EXPECT_NE(seal(key, "hunter2"), sealed);
    EXPECT_FALSE(unseal(secureRandomBytes(kSealKeySize), sealed));
    // Flips the lowest bit of each byte in turn and also tries each shorter prefix, the empty one
    // included, so no position goes unchecked.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string changed = sealed;
        changed[i] ^= 1;
        EXPECT_FALSE(unseal(key, changed));
        EXPECT_FALSE(unseal(key, sealed.substr(0, i)));
    }
}

} // namespace
} // namespace zq
