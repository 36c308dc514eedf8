/*
 * Checks the digests and Base64 against fixed strings, round trips and damaged input.
 */
#include "platform/text/digest.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(EncodeBase64("fooba"), "Zm9vYmE=");
}

TEST(Digest, Base64KeepsEveryLengthAndRefusesDamage) {
    // Lengths 0 to 4 cover every remainder of a division by 3, on which the padding depends, with
    // 0xFF and zero bytes inside.
    for (std::string bytes; bytes.size() < 5; bytes += bytes.empty() ? '\xFF' : '\0') {
        EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
    }
    EXPECT_EQ(DecodeBase64(" Zm9v\nYg==\n"), "foob");
    for (const char* bad : {"Zm9", "Z===", "====", "Zg==Zg==", "Zm9*", "Zm9v----"})
        EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

}  // namespace
}  // namespace platform
