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
    bool mipmaps = true;  ///< Whether they may be made, should the texture be drawn much reduced.
};

/// A picture that can be drawn. It needs no GL context: a renderer asks for the pixels when it first draws the
/// texture, and frees its copy once the texture is gone. Texture coordinates start at the bottom left.
class Texture {
public:
    /// Premultiplied pixels, the bottom row first, with the place of their bottom left corner.
    struct Patch {
        int x = 0;
        int y = 0;
        Bitmap pixels;
    };

    /// Keeps only the PNG or JPEG, and decodes it on demand. Null when the header is neither.
    static TexturePtr FromEncoded(std::string encoded, TextureOptions options = {});

    static TexturePtr FromBitmap(Bitmap bitmap, TextureOptions options = {});

    /// A single-channel table for shaders, the top row first. Every channel of a sample reads the value.
    static TexturePtr FromChannel(PixelSize size, std::span<const std::uint8_t> values,
                                  TextureOptions options = {.mipmaps = false});

    /// Transparent, to be filled with patches.
    static std::shared_ptr<Texture> Blank(PixelSize size);

    /// Patch only what nothing shows yet: draw lists that compare equal must look the same.
    void AddPatch(Patch patch) { patches_.push_back(std::move(patch)); }

    PixelSize Size() const { return size_; }
    const TextureOptions& Options() const { return options_; }

    /// True only when that is known without decoding, as for a JPEG.
    bool IsOpaque() const { return opaque_; }

    /// What lies over the pixels, oldest first.
    std::span<const Patch> Patches() const { return patches_; }

    /// Premultiplied, the bottom row first; none for a damaged file. May be slow, and may run on any thread.
    std::optional<Bitmap> ReadPixels() const { return readPixels_(); }

private:
    using PixelReader = std::function<std::optional<Bitmap>()>;

    Texture(PixelSize size, TextureOptions options, PixelReader readPixels);

    PixelSize size_;
    TextureOptions options_;
    PixelReader readPixels_;
    bool opaque_ = false;
    std::vector<Patch> patches_;
};

}  // namespace platform
