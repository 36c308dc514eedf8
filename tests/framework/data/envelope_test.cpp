/*
 * Fixes the envelope format byte by byte, the spelling of hashed names and checksums, and the JSON
 * of the version manifest. It also checks how AppSetting derives the 16-character key from a seed
 * file and a salt. The setting tests swap asset files while the app runs and call Default again,
 * to see which settings are in force after a failure.
 */
#include <gmock/gmock.h>

#include "framework/core/exceptions.h"
#include "framework/data/envelope/hash_utils.h"
#include "framework/data/envelope/version.h"
#include "framework/data/settings/app_setting.h"
#include "platform/text/digest.h"
#include "tests/support/folders.h"
#include "tests/support/test_runtime.h"

namespace KDX {
namespace {

using BetterAssets::Version;

constexpr std::string_view kKey = "0123456789abcdef";

TEST(Envelope, IsEightZerosAndTheBodyUnderARepeatingKey) {
    const std::string envelope = Version::Encryption(std::string(20, ' '), kKey).value();
    // A space is 0x20 and the key's first character 0x30, so the first body byte is 0x30 xor 0x20
    // = 0x10. After 16 bytes the key starts over, which is why the last four bytes repeat the
    // first four.
    EXPECT_EQ(ToHex(envelope),
              "0000000000000000"
              "10111213141516171819414243444546"
              "10111213");
    EXPECT_EQ(Version::Decryption(envelope, kKey), std::string(20, ' '));
    // Data that is already an envelope comes back unchanged and is not wrapped twice.
    EXPECT_EQ(Version::Encryption(envelope, kKey), envelope);

    EXPECT_EQ(Version::Decryption(std::string(8, '\0'), kKey), "");
    // Seven bytes cannot hold the eight-byte header, and a key of 15 characters is refused. Both
    // give nullopt and no exception.
    EXPECT_EQ(Version::Decryption(std::string(7, '\0'), kKey), std::nullopt);
    EXPECT_EQ(Version::Encryption("text", kKey.substr(1)), std::nullopt);
}

TEST(Envelope, NamesAreLowerCaseAndChecksumsUpperCase) {
    // The folder is dropped before hashing, so this is the MD5 of "abc" alone.
    EXPECT_EQ(Version::GetFileName("some/folder/abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(HashUtils::ComputeHashToString("abc", HashType::SHA1), "A9993E364706816ABA3E25717850C26C9CD0D89D");
}

TEST(Envelope, HoldsTheVersionManifest) {
    test::TestRuntime app;
    const std::string file = Version{7, {{"name", "HASH"}}}.ToJsonBytes();
    EXPECT_TRUE(Version::IsEncryptionFileData(file));
    EXPECT_EQ(Version::Unwrap(file), R"({"BuildCode":7,"Files":[{"F":"name","H":"HASH"}]})");
    EXPECT_EQ(Version::FromJsonBytes(file).Files.at(0).H, "HASH");
}

TEST(AppSetting, DerivesItsKeyFromTheSeedAndTheSalt) {
    test::TestRuntime app;
    const std::string shippedKey = AppSetting::Default().EK();
    // The salt byte 255 is not valid UTF-8 and enters the hash as U+FFFD, followed by fifteen
    // times 97, the letter a. The seed file does not exist yet, so the forced reload fails and the
    // shipped key stays in use.
    app.WriteAsset("Setting.json", R"({"LicenseFileName": "abc", "_GameMainWin": "Lobby",
        "KeySalt": [255,97,97,97,97,97,97,97,97,97,97,97,97,97,97,97]})");
    EXPECT_THAT([] { AppSetting::Default(true); },
                testing::ThrowsMessage<KDXException>(testing::EndsWith("dres/900150983cd24fb0d6963f7d28e17f72")));
    EXPECT_EQ(AppSetting::Default().EK(), shippedKey);

    app.WriteAsset("dres/900150983cd24fb0d6963f7d28e17f72", "seed");
    EXPECT_EQ(AppSetting::Default(true).EK(), Sha1("seed\uFFFD" + std::string(15, 'a')).substr(0, 16));
    EXPECT_EQ(AppSetting::Default().GameMainWin(), "Lobby.prefab");
}

TEST(AppSetting, FailsWithoutItsSettingsAndKeepsNothing) {
    const test::TempFolder noAssets;
    test::TestRuntime app({.assetFolder = noAssets.Path()});
    EXPECT_THAT([] { AppSetting::Default(); },
                testing::ThrowsMessage<KDXException>(testing::StrEq("not found settings: Setting")));

    app.WriteAsset("Setting.json",
                   R"({"LicenseFileName": "abc", "KeySalt": [97,97,97,97,97,97,97,97,97,97,97,97,97,97,97,97]})");
    app.WriteAsset("dres/900150983cd24fb0d6963f7d28e17f72", "seed");
    // Succeeds without a forced reload, which shows that the earlier failure was not remembered.
    EXPECT_EQ(AppSetting::Default().EK(), Sha1("seed" + std::string(16, 'a')).substr(0, 16));
}

TEST(AppSetting, RefusesSettingsWithoutASalt) {
    test::TestRuntime app;
    const std::string shippedKey = AppSetting::Default().EK();
    app.WriteAsset("Setting.json", R"({"LicenseFileName": "LicenseKey.txt"})");
    EXPECT_THAT([] { AppSetting::Default(true); },
                testing::ThrowsMessage<KDXException>(testing::HasSubstr("\"KeySalt\"")));
    // The refused reload leaves the earlier settings and their key in place.
    EXPECT_EQ(AppSetting::Default().EK(), shippedKey);
}

}  // namespace
}  // namespace KDX
