/*
 * Draws glyphs on demand and packs them on shared pages in shelves, rows that fill from left to
 * right and stack upwards. `Get` answers from the map or calls `Add`, which measures, rasterizes,
 * allocates a place and hands the pixels to the page as a patch. When the last permitted page is
 * full, the map is emptied and filling starts again on a new page.
 */
#include "platform/rendering/pango/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include <pango/pangocairo.h>

namespace platform::pango {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 4;

/// Transparent pixels around a glyph, so that filtering never reaches its neighbour.
constexpr float kMargin = 1;

float ToPixels(int steps) {
    return static_cast<float>(steps) / GlyphAtlas::kStepsPerPixel;
}

Rect PixelBounds(PangoFont* font, const GlyphAtlas::Key& key) {
    PangoRectangle ink{};
    pango_font_get_glyph_extents(font, key.glyph, &ink, nullptr);
    const float scale = ToPixels(key.fontSize) / (kShapingSize * PANGO_SCALE);
    // Pango's y points down and is flipped here. At a `fontSize` of 128 steps, or 32 pixels, a
    // glyph reaching 40 above and 4 below the baseline at the shaping size spans -2 to 20, and -3
    // to 21 with the margin.
    const Vec2 min = Vec2(ink.x, -ink.y - ink.height) * scale + Vec2(ToPixels(key.shift), 0);
    const Vec2 max = min + Vec2(ink.width, ink.height) * scale;
    const float margin = ToPixels(key.outline) + kMargin;
    return Rect::FromMinMax(glm::floor(min - margin), glm::ceil(max + margin));
}

/// The bottom row first.
Bitmap Rasterize(PangoFont* font, const GlyphAtlas::Key& key, const Rect& bounds) {
    // White and premultiplied, so all four bytes of a pixel are alike and Cairo's order of them does not matter.
    Bitmap bitmap({static_cast<int>(bounds.width), static_cast<int>(bounds.height)});
    // The surface draws straight into the bitmap's memory, so the bitmap must outlive it.
    const CResource<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Pixels().data()),
                                            CAIRO_FORMAT_ARGB32, bitmap.Width(), bitmap.Height(), bitmap.Width() * 4));
    const CResource<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    cairo_t* const cairo = context.get();

    // As a path, which keeps the shift and fills no cache of Cairo's with yet another size.
    PangoGlyphInfo info{.glyph = key.glyph};
    int cluster = 0;
    PangoGlyphString glyphs{.num_glyphs = 1, .glyphs = &info, .log_clusters = &cluster};
    const double scale = ToPixels(key.fontSize) / kShapingSize;
    pango_cairo_glyph_string_path(cairo, font, &glyphs);
    // Cairo transforms points as they are added, so the path is copied out and appended again
    // under the new matrix.
    const CResource<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(cairo));
    cairo_new_path(cairo);
    cairo_translate(cairo, ToPixels(key.shift) - bounds.x, -bounds.y);
    // The negative factor turns y up, which puts the glyph's bottom in row 0.
    cairo_scale(cairo, scale, -scale);
    cairo_append_path(cairo, path.get());

    cairo_set_source_rgb(cairo, 1, 1, 1);
    if (key.outline > 0) {
        // Half of a stroke falls inside the shape, hence the 2, and the matrix scales the width,
        // hence the division. An outline of 4 steps at scale 0.5 gives width 4, drawn 2 pixels
        // wide, 1 of them outside.
        cairo_set_line_width(cairo, 2 * ToPixels(key.outline) / scale);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo);
    }
    cairo_fill(cairo);
    cairo_surface_flush(surface.get());
    return bitmap;
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t kPrime = 1'000'003;
    return (((key.font * kPrime + key.glyph) * kPrime + key.fontSize) * kPrime + key.shift) * kPrime + key.outline;
}

const GlyphAtlas::Picture& GlyphAtlas::Get(const Key& key) {
    if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
    Picture picture = Add(key);  // May clear the map.
    return pictures_.emplace(key, std::move(picture)).first->second;
}

GlyphAtlas::Picture GlyphAtlas::Add(const Key& key) {
    PangoFont* const font = fonts_.Font(key.font);
    const Rect bounds = PixelBounds(font, key);
    // `Get` stores the empty picture too, so a glyph that is too large is not measured again until
    // the map is cleared.
    if (key.fontSize <= 0 || bounds.width > kPageSide || bounds.height > kPageSide) return {};

    Bitmap bitmap = Rasterize(font, key, bounds);
    const glm::ivec2 corner = Allocate(bitmap.Size());
    page_->AddPatch({corner.x, corner.y, std::move(bitmap)});

    constexpr float kTexel = 1.0F / kPageSide;
    return {page_, Rect::FromMinMax(Vec2(corner) * kTexel, (Vec2(corner) + bounds.Size()) * kTexel), bounds};
}

glm::ivec2 GlyphAtlas::Allocate(PixelSize size) {
    // With the cursor at {1000, 0}, a shelf height of 30 and a width of 40, 1040 exceeds the page,
    // so the cursor moves to {0, 30} and the new shelf starts at height 0.
    if (cursor_.x + size.width > kPageSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};

    if (!page_ || cursor_.y + size.height > kPageSide) {
        // `Get` inserts the new picture only after `Add` returns, so clearing the map here cannot
        // drop it.
        if (pageCount_ == kMostPages) {
            pictures_.clear();  // A page stays for as long as a draw list shows it.
            pageCount_ = 0;
        }
        page_ = Texture::Blank({kPageSide, kPageSide});
        ++pageCount_;
        cursor_ = {};
        shelfHeight_ = 0;
    }
    shelfHeight_ = std::max(shelfHeight_, size.height);
    return std::exchange(cursor_, {cursor_.x + size.width, cursor_.y});
}

}  // namespace platform::pango
