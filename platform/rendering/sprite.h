#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/rendering/texture.h"

namespace platform {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The margins of a nine-slice picture that do not stretch.
struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Border&) const = default;
};

/// A named part of a texture. Read `texture` and `uv` when drawing instead of keeping them: an atlas moves its
/// sprites to other pages when the pixel density changes.
struct Sprite {
    /// The whole texture, at one table unit to the pixel. Null for null.
    static SpritePtr FromTexture(TexturePtr texture, std::string name = {});

    /// From a PNG or JPEG of unknown quality, such as a download. Null unless all of it decodes.
    static SpritePtr FromImageBytes(std::string_view encoded, std::string name = {});

    /// A copy of the sprite's pixels; empty when its texture is damaged. Slow: it decodes the whole texture.
    Bitmap ToBitmap() const;

    std::string name;
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};  ///< Y grows upwards, as everywhere.
    Vec2 size{};          ///< In table units.
    Border border;        ///< In table units.
};

}  // namespace platform
