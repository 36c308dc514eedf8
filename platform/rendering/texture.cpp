/*
 * Builds textures around a function that makes their pixels on request. Each factory settles the
 * size at once and stores a closure that owns its source data, so every `ReadPixels` does the work
 * anew and keeps no result. The closures deliver premultiplied pixels with the bottom row first.
 */
#include "platform/rendering/texture.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_surface.h>

namespace platform {
namespace {

void Premultiply(Bitmap& bitmap) {
    // SDL premultiplies only this format, but all that matters is that alpha is the last byte.
    constexpr Uint32 kAlphaLast = SDL_PIXELFORMAT_BGRA32;
    const int pitch = bitmap.Width() * 4;
    Rgba* const pixels = bitmap.Pixels().data();
    SDL_PremultiplyAlpha(bitmap.Width(), bitmap.Height(), kAlphaLast, pixels, pitch, kAlphaLast, pixels, pitch);
}

Bitmap PrepareForUpload(Bitmap bitmap, bool opaque = false) {
    // Opaque pixels would come out of premultiplying unchanged, so a JPEG skips it.
    if (!opaque) Premultiply(bitmap);
    bitmap.FlipVertically();
    return bitmap;
}

}  // namespace

Texture::Texture(PixelSize size, TextureOptions options, PixelReader readPixels)
    : size_(size), options_(options), readPixels_(std::move(readPixels)) {}

TexturePtr Texture::FromEncoded(std::string encoded, TextureOptions options) {
    // Only the size is read here. Damage further into the file shows when the pixels are read.
    const std::optional<PixelSize> size = Bitmap::PeekSize(encoded);
    if (!size) return nullptr;

    // Must come before the closure, which moves the bytes away.
    const bool opaque = Bitmap::IsJpeg(encoded);
    auto decode = [encoded = std::move(encoded), opaque]() -> std::optional<Bitmap> {
        std::optional<Bitmap> bitmap = Bitmap::Decode(encoded);
        if (!bitmap) return std::nullopt;
        return PrepareForUpload(std::move(*bitmap), opaque);
    };
    std::shared_ptr<Texture> texture(new Texture(*size, options, std::move(decode)));
    texture->opaque_ = opaque;
    return texture;
}

std::shared_ptr<Texture> Texture::Blank(PixelSize size) {
    return std::shared_ptr<Texture>(new Texture(size, {.mipmaps = false}, [size] { return Bitmap(size); }));
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, TextureOptions options) {
    const PixelSize size = bitmap.Size();
    // Prepares a copy on each read; working on the stored bitmap would premultiply and flip it
    // again every time.
    return TexturePtr(new Texture(size, options, [bitmap = std::move(bitmap)] { return PrepareForUpload(bitmap); }));
}

TexturePtr Texture::FromChannel(PixelSize size, std::span<const std::uint8_t> values, TextureOptions options) {
    Bitmap table(size);
    // `transform` writes one pixel for each value, so too many would run past the end of the
    // table.
    if (values.size() != table.Pixels().size()) throw std::invalid_argument("The values do not fill the texture");
    // The value goes into alpha as well and is not premultiplied, which would scale it by itself:
    // 128 would drop to about 64.
    std::ranges::transform(values, table.Pixels().begin(), [](std::uint8_t v) { return Rgba{v, v, v, v}; });
    table.FlipVertically();
    return TexturePtr(new Texture(size, options, [table = std::move(table)] { return table; }));
}

}  // namespace platform
