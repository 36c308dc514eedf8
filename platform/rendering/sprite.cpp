#include "platform/rendering/sprite.h"

namespace platform {

SpritePtr Sprite::FromTexture(TexturePtr texture, std::string name) {
    if (!texture) return nullptr;
    const Vec2 size(texture->Size().width, texture->Size().height);
    return std::make_shared<const Sprite>(Sprite{.name = std::move(name), .texture = std::move(texture), .size = size});
}

SpritePtr Sprite::FromImageBytes(std::string_view encoded, std::string name) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(encoded);
    return bitmap ? FromTexture(Texture::FromBitmap(std::move(*bitmap)), std::move(name)) : nullptr;
}

}  // namespace platform
