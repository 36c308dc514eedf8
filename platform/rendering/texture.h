#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/rendering/bitmap.h"

namespace platform {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

enum class TextureWrap { Clamp, Repeat };

struct TextureOptions {
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = true;
};

/// A picture that can be drawn. It needs no GL context: a renderer asks for the pixels when it first draws the
/// texture, and frees its copy once the texture is gone. Texture coordinates start at the bottom left.
class Texture {
public:
    /// Keeps only the PNG or JPEG, and decodes it on demand. Null when the header is neither.
    static TexturePtr FromEncoded(std::string encoded, TextureOptions options = {});

    static TexturePtr FromBitmap(Bitmap bitmap, TextureOptions options = {});

    /// A single-channel table for shaders, the top row first. Every channel of a sample reads the value.
    static TexturePtr FromChannel(PixelSize size, std::span<const std::uint8_t> values,
                                  TextureOptions options = {.mipmaps = false});

    PixelSize Size() const { return size_; }
    const TextureOptions& Options() const { return options_; }

    /// Premultiplied, the bottom row first; none for a damaged file. May be slow, and may run on any thread.
    std::optional<Bitmap> ReadPixels() const { return readPixels_(); }

private:
    using PixelReader = std::function<std::optional<Bitmap>()>;

    Texture(PixelSize size, TextureOptions options, PixelReader readPixels);

    PixelSize size_;
    TextureOptions options_;
    PixelReader readPixels_;
};

}  // namespace platform
