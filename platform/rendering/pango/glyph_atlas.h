#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/base/math.h"
#include "platform/rendering/pango/font_library.h"
#include "platform/rendering/texture.h"

namespace platform::pango {

/// White pictures of the glyphs in use, on shared pages. When the pages are full it starts afresh.
class GlyphAtlas {
public:
    /// Lengths in a key count these parts of a device pixel.
    static constexpr int kStepsPerPixel = 4;

    struct Key {
        std::uint32_t font = 0;
        std::uint32_t glyph = 0;
        int fontSize = 0;
        int shift = 0;    ///< Of the origin, to the right of a pixel's corner.
        int outline = 0;  ///< How far the shape is grown.

        bool operator==(const Key&) const = default;
    };

    struct Picture {
        TexturePtr page;  ///< Null for a glyph too large to draw.
        Rect uv;
        Rect pixels;  ///< From the corner of the origin's pixel, y up.
    };

    explicit GlyphAtlas(const FontLibrary& fonts) : fonts_(fonts) {}

    /// Good until the next call.
    const Picture& Get(const Key& key);

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Picture Add(const Key& key);
    glm::ivec2 Allocate(PixelSize size);

    const FontLibrary& fonts_;
    std::unordered_map<Key, Picture, KeyHash> pictures_;
    std::shared_ptr<Texture> page_;
    int pageCount_ = 0;
    glm::ivec2 cursor_{};  // On the topmost shelf of the page.
    int shelfHeight_ = 0;
};

}  // namespace platform::pango
