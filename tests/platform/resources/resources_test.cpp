/*
 * Loads texts, JSON and sprites from a temporary folder, and checks the file and zip helpers
 * beneath them. The fixture writes files into the folder that its resources object reads, so each
 * test first puts its files there and then loads them by path without an extension. Something
 * absent gives an empty result, while something present but broken throws an error with the name
 * of the file. The last tests work on draft names and on archives in memory and need no folder.
 */
#include "platform/resources/resources.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/resources/files.h"
#include "platform/resources/zip_source.h"
#include "tests/support/folders.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ResourcesTest : public testing::Test {
protected:
    // A failed assertion here leaves this helper, not the test that called it.
    void Write(std::string_view path, std::string_view text) { ASSERT_TRUE(WriteFileAtomically(root_ / path, text)); }

    /// The sprites "star" and "moon" have a page each, at two densities.
    void WriteAtlas() {
        Write("Textures/UI.atlas.json", R"({
            "sprites": {"star": {"size": [8, 4], "border": [1, 2, 3, 0]}, "moon": {"size": [2, 2]}},
            "variants": [
                {"density": 1, "pages": ["a1.png", "b1.png"],
                 "frames": {"star": {"page": 0, "rect": [4, 0, 8, 4]}, "moon": {"page": 1, "rect": [0, 0, 2, 2]}}},
                {"density": 2, "pages": ["a2.png", "missing.png"],
                 "frames": {"star": {"page": 0, "rect": [0, 0, 16, 8]}, "moon": {"page": 1, "rect": [0, 0, 4, 4]}}}]})");
        Bitmap({16, 16}).SavePng(root_ / "Textures/a1.png");
        Bitmap({2, 2}).SavePng(root_ / "Textures/b1.png");
        Bitmap({32, 32}).SavePng(root_ / "Textures/a2.png");
        // Below both densities on offer, so the lower one is used.
        resources_.SetPixelDensity(0.5F);
    }

    // The folder has to come before the resources, whose constructor throws when the root does not
    // exist.
    test::TempFolder folder_;
    const std::filesystem::path root_ = folder_.Path();
    Resources resources_{root_};
};

TEST_F(ResourcesTest, FindsTextsWithoutTheirExtensionAndLetsOverlaysWin) {
    Write("Text/theme.csv", "shipped");
    Write("Text/more/note.txt", "note");
    Write("Text/picture.png", "no text");
    EXPECT_EQ(resources_.LoadText("Text/theme"), "shipped");
    EXPECT_EQ(resources_.LoadText("Text/absent"), std::nullopt);

    // The overlay replaces the theme under the same path. Its other entry begins with the same
    // letters as the folder but lies beside it, and must not be listed.
    resources_.Overlay(ZipSource::FromBytes(PackZip({{"Text/theme.csv", "patched"}, {"Texts.txt", "beside"}})));
    // The results come sorted by path and the picture is left out.
    EXPECT_THAT(resources_.LoadAllTexts("Text"),
                ElementsAre(Field(&TextAsset::path, "Text/more/note"), Field(&TextAsset::text, "patched")));
}

TEST_F(ResourcesTest, PathsCannotLeaveTheFolder) {
    Write("secret.txt", "secret");
    Write("inner/open.txt", "open");
    const Resources inner(root_ / "inner");
    EXPECT_FALSE(inner.LoadText("../secret"));
    // Joining an absolute path to a root with the path operator drops the root, so this form needs
    // refusing as much as the dots do.
    EXPECT_FALSE(inner.LoadText((root_ / "secret").string()));
    EXPECT_TRUE(inner.LoadAllTexts("..").empty());
    EXPECT_THROW(Resources(root_ / "absent"), std::runtime_error);
}

TEST_F(ResourcesTest, JsonIsCachedAndErrorsNameTheFile) {
    Write("good.json", "[1]");
    Write("Prefabs/bad.json", "{");
    // Equal pointers show that the second load returned the cached document instead of parsing
    // again.
    EXPECT_EQ(resources_.LoadJson("good"), resources_.LoadJson("good"));
    EXPECT_EQ(resources_.LoadJson("absent"), nullptr);
    EXPECT_THAT([&] { resources_.LoadJson("Prefabs/bad"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Prefabs/bad.json")));
}

TEST_F(ResourcesTest, SpritesFollowThePixelDensity) {
    WriteAtlas();
    const SpritePtr star = resources_.LoadSprite("Textures/UI/star");
    // The frame is {4, 0, 8, 4} on a page of 16 by 16, counted from the top. Texture coordinates
    // count from the bottom, so y is 1 - (0 + 4) / 16 = 0.75.
    EXPECT_EQ(star->uv, (Rect{0.25F, 0.75F, 0.5F, 0.25F}));
    EXPECT_EQ(star->border, (Border{1, 2, 3, 0}));
    EXPECT_EQ(resources_.LoadSprite("Textures/UI/sun"), nullptr);

    resources_.SetPixelDensity(5);
    // The sprite loaded earlier is changed in place: it now shows the denser page but keeps its
    // size of 8 by 4, so a layout built on it does not move.
    EXPECT_EQ(star->texture->Size(), (PixelSize{32, 32}));
    EXPECT_EQ(star->size, Vec2(8, 4));
    EXPECT_THAT([&] { resources_.LoadSprite("Textures/UI/moon"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("missing.png")));
}

TEST_F(ResourcesTest, APageLivesOnlyWhileItsSpritesDo) {
    WriteAtlas();
    const SpritePtr star = resources_.LoadSprite("Textures/UI/star");
    // The moon's sprite is a temporary that dies at the end of this statement, and its page must
    // go with it. The star is still held, so loading it again gives the same object.
    const std::weak_ptr<const Texture> page = resources_.LoadSprite("Textures/UI/moon")->texture;
    EXPECT_TRUE(page.expired());
    EXPECT_EQ(resources_.LoadSprite("Textures/UI/star"), star);
}

TEST_F(ResourcesTest, AFileIsReadWithoutFollowingALinkWhenLinksAreRefused) {
    Write("file", "mine");
    Write("outside/secret", "secret");
    Write("empty", "");
    std::filesystem::create_symlink(root_ / "outside/secret", root_ / "link");
    std::filesystem::create_directory(root_ / "folder");
    ASSERT_EQ(mkfifo((root_ / "pipe").c_str(), 0600), 0);
    const struct {
        std::string name;
        std::optional<std::string> followed;
        std::optional<std::string> refused;
    } kCases[] = {
        {"file", "mine", "mine"},
        {"empty", "", ""},
        {"link", "secret", std::nullopt},
        {"folder", std::nullopt, std::nullopt},
        {"pipe", std::nullopt, std::nullopt},  // Nobody writes to it: a reader that waited would wait forever.
        {"missing", std::nullopt, std::nullopt},
    };
    for (const auto& [name, followed, refused] : kCases) {
        EXPECT_EQ(ReadFile(root_ / name), followed) << name;
        EXPECT_EQ(ReadFile(root_ / name, Links::AreRefused), refused) << name;
        // A size is given just for what can be read with links refused, so a link has none even
        // when its target is a regular file.
        EXPECT_EQ(RegularFileSize(root_ / name), refused ? std::optional(refused->size()) : std::nullopt) << name;
    }
    // Files under /proc report a size of 0, so reading must go on to the end instead of trusting
    // that size.
    EXPECT_EQ(ReadFile("/proc/self/comm").value_or("").empty(), false) << "a file that says it is empty";
}

TEST(Drafts, AreToldApartFromFilesOfAnotherSuffix) {
    const struct {
        std::string name;
        bool isDraft;
    } kCases[] = {
        {"file.draft-Ab3dE9", true},   {"file.backup", false},         {"file.Ab3dEf", false},
        {"file.draft-Ab3dE", false},   {"file.draft-Ab3dE97", false},  {"file.draft-Ab3d.f", false},
        {"other.draft-Ab3dEf", false}, {"file.draft-Ab3dEf/x", false}, {"file", false},
    };
    for (const auto& [name, isDraft] : kCases) EXPECT_EQ(IsDraftName(name, "file"), isDraft) << name;
}

TEST(ZipSource, RefusesDamagedArchivesAndEntries) {
    std::string archive = PackZip({{"a.txt", "xyz"}, {"empty.txt", ""}, {"../out.txt", "out"}});
    // The entry that would leave the folder is not listed, while the others stay usable.
    EXPECT_THAT(ZipSource::FromBytes(archive)->List(""), ElementsAre("a.txt", "empty.txt"));
    EXPECT_EQ(ZipSource::FromBytes(archive)->ReadFile("empty.txt"), "");
    // A zip keeps its directory at the end, so half an archive cannot be opened at all.
    EXPECT_EQ(ZipSource::FromBytes(archive.substr(0, archive.size() / 2)), nullptr);

    // The first match is the entry's own header, where the data follows the five letters of the
    // name. Offset 6 is therefore the second byte of the data, and changing it breaks the checksum
    // of this entry without harming the archive's directory.
    archive[archive.find("a.txt") + 6] ^= 1;
    EXPECT_EQ(ZipSource::FromBytes(archive)->ReadFile("a.txt"), std::nullopt);
}

}  // namespace
}  // namespace platform
