#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/rendering/sprite.h"
#include "platform/resources/asset_source.h"

namespace platform {

/// Sprites baked onto shared pages, at several densities. A page is read when one of its sprites is asked for and
/// freed when the last of them is let go.
///
///     {"sprites": {"star": {"size": [w, h], "border": [left, bottom, right, top]}},
///      "variants": [{"density": 0.5, "pages": ["UI@0.5.0.png"],
///                    "frames": {"star": {"page": 0, "rect": [x, y, w, h]}}}]}
///
/// Sizes and borders are in table units, rectangles in pixels from the page's top left. Variants ascend by density,
/// in pixels per table unit. Pages lie beside the description.
class SpriteAtlas {
public:
    /// Throws when the description is malformed.
    SpriteAtlas(std::string path, const Json& description, std::shared_ptr<const AssetSource> files,
                float pixelDensity);

    /// The resource path, such as "Textures/UI".
    const std::string& Path() const { return path_; }

    std::vector<std::string> SpriteNames() const;

    /// Null when there is no such sprite; the same object for as long as someone holds it.
    /// Throws when its page is missing.
    SpritePtr GetSprite(std::string_view name) const;

    /// Moves every sprite to the variant that suits this many device pixels per table unit.
    void SetPixelDensity(float density);

private:
    struct Page {
        std::string file;
        mutable std::weak_ptr<const Texture> texture;
    };

    struct Variant {
        float density = 1;
        std::vector<Page> pages;
    };

    struct Frame {
        std::size_t page = 0;
        Rect pixels;
    };

    struct Entry {
        Vec2 size{};
        Border border;
        std::vector<Frame> frames;  // One for each variant.
        mutable std::weak_ptr<Sprite> sprite;
    };

    void ReadVariant(const Json& description);
    TexturePtr LoadPage(const Page& page) const;
    void Place(Sprite& sprite, const Entry& entry) const;

    std::string path_;
    std::shared_ptr<const AssetSource> files_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<Variant> variants_;
    std::size_t currentVariant_ = 0;
};

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

}  // namespace platform
