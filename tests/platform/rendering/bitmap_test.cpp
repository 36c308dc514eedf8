/*
 * Round trips small pictures through PNG bytes into bitmaps, textures and sprites, and feeds
 * damaged bytes to the sprite loader.
 */
#include "platform/rendering/bitmap.h"

#include <gmock/gmock.h>

#include "platform/rendering/sprite.h"
#include "platform/resources/files.h"
#include "tests/support/folders.h"

namespace platform {
namespace {

std::string Encode(const Bitmap& bitmap) {
    const test::TempFolder folder;
    bitmap.SavePng(folder.Path() / "picture.png");
    return ReadFile(folder.Path() / "picture.png").value();
}

TEST(Bitmap, SurvivesAPngAndReachesTexturesPremultipliedFromTheBottomUp) {
    Bitmap bitmap({3, 2});
    bitmap.At(1, 0) = {255, 0, 100, 51};
    const std::string png = Encode(bitmap);
    EXPECT_EQ(Bitmap::Decode(png), bitmap);
    // Row 0 of the bitmap is the top and becomes row 1 of the texture. Alpha 51 of 255 is a fifth,
    // so 255 and 100 become 51 and 20.
    EXPECT_EQ(Texture::FromEncoded(png)->ReadPixels()->At(1, 1), (Rgba{51, 0, 20, 51}));
}

TEST(Bitmap, BadDownloadsMakeNoSprite) {
    const std::string png = Encode(Bitmap({64, 64}));
    std::string huge = png;
    // Byte 17 belongs to the big-endian width in the PNG header, which grows from 64 to 65600.
    huge[17] = 1;
    for (const std::string& bad : {std::string(), std::string("<html>"), png.substr(0, 40), huge}) {
        EXPECT_EQ(Sprite::FromImageBytes(bad), nullptr);
    }
    EXPECT_EQ(Sprite::FromImageBytes(png)->size, Vec2(64, 64));
}

}  // namespace
}  // namespace platform
