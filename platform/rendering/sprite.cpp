/*
 * Makes sprites from whole textures or encoded pictures, and copies a sprite's pixels back into an
 * upright bitmap with straight alpha.
 */
#include "platform/rendering/sprite.h"

namespace platform {

SpritePtr Sprite::FromTexture(TexturePtr texture, std::string name) {
    if (!texture) return nullptr;
    // Read before the texture is moved into the sprite, which leaves the pointer null.
    const Vec2 size(texture->Size().width, texture->Size().height);
    return std::make_shared<const Sprite>(Sprite{.name = std::move(name), .texture = std::move(texture), .size = size});
}

SpritePtr Sprite::FromImageBytes(std::string_view encoded, std::string name) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(encoded);
    return bitmap ? FromTexture(Texture::FromBitmap(std::move(*bitmap)), std::move(name)) : nullptr;
}

Bitmap Sprite::ToBitmap() const {
    const std::optional<Bitmap> page = texture ? texture->ReadPixels() : std::nullopt;
    if (!page) return {};

    const Vec2 pageSize(page->Width(), page->Height());
    // Rounds because a corner at pixel 10 may come back from its fraction as 9.9999, which
    // truncation would turn into 9.
    const glm::ivec2 min(glm::round(uv.Min() * pageSize));
    const glm::ivec2 max(glm::round(uv.Max() * pageSize));
    Bitmap bitmap({max.x - min.x, max.y - min.y});
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // A texture is premultiplied, and has its bottom row first.
            const Color color = page->At(min.x + x, max.y - 1 - y).ToColor();
            // Undoes the premultiplication: red 0.25 at alpha 0.5 becomes 0.5. A pixel with alpha
            // 0 is skipped, as it would divide by zero.
            if (color.a > 0) bitmap.At(x, y) = Rgba::From((color * (1 / color.a)).WithAlpha(color.a));
        }
    }
    return bitmap;
}

}  // namespace platform
