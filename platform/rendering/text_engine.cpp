/*
 * Turns laid out glyphs into textured quads, and passes layout and measuring on to a typesetter
 * made for each call. `Draw` first chooses a raster grid from the transform, then lays up to three
 * coats over it: shadow, outline and fill. Each coat asks the glyph atlas for a picture of every
 * glyph at the grid's scale and maps it back to the screen. The font library and the atlas live as
 * long as the engine, and all calls share them.
 */
#include "platform/rendering/text_engine.h"

#include <algorithm>
#include <cmath>

#include "platform/rendering/pango/glyph_atlas.h"
#include "platform/rendering/pango/typesetter.h"

namespace platform {
namespace {

using pango::GlyphAtlas;

/// In device pixels. A larger font is magnified.
constexpr float kLargestRaster = 384;

/// The zoom to rasterise for: a power of the square root of two, with room for a tween to overshoot.
float RasterZoom(float zoom) {
    // A zoom of 1.1 still gives 1, slightly magnified, while 1.2 moves up to 1.41. The clamp keeps
    // the result between 0.35 and 8.
    constexpr float kOvershoot = 0.3F;
    return std::exp2(std::clamp(std::ceil(2 * std::log2(zoom) - kOvershoot), -3.0F, 6.0F) / 2);
}

// Whole steps let sizes that differ only by float noise ask for the same picture.
int ToSteps(float pixels) {
    return static_cast<int>(std::lround(pixels * GlyphAtlas::kStepsPerPixel));
}

/// The pixel grid on which a layout's glyphs are rasterised, and where that grid lies on the screen.
struct Raster {
    /// None when the transform leaves nothing to see.
    static std::optional<Raster> For(const TextPaint& paint, float fontSize) {
        const Vec2 right(paint.toScreen[0]);
        const Vec2 up(paint.toScreen[1]);
        // The longer axis decides, so a text stretched one way is rasterised finely enough for
        // that direction.
        const float zoom = std::max(glm::length(right), glm::length(up)) / paint.restScale;
        // `isnormal` turns away zero, infinity and NaN, including those from a rest scale of 0.
        // The negated comparison also catches a NaN size.
        if (!std::isnormal(zoom) || zoom < 0 || !(fontSize > 0 && paint.deviceScale > 0)) return std::nullopt;

        // The cap keeps font size times scale within the largest raster: a size of 100 gets at
        // most 3.84. The steps below are divided by the same scale, so a capped text keeps its
        // size on the screen and only loses detail.
        const float scale = std::min(RasterZoom(zoom) * paint.restScale * paint.deviceScale, kLargestRaster / fontSize);
        Raster raster{scale, Vec2(paint.toScreen[3]), right / scale, up / scale};
        const auto isOnePixel = [&](Vec2 step, Vec2 axis) {
            return glm::distance(step * paint.deviceScale, axis) < 1e-3F;
        };
        // Snaps only an upright text whose raster pixels match device pixels one to one; any other
        // is resampled anyway. At a device scale of 2, an origin of 10.3 moves to 10.5, which is
        // device pixel 21.
        if (isOnePixel(raster.right, {1, 0}) && isOnePixel(raster.up, {0, 1})) {
            raster.origin = glm::round(raster.origin * paint.deviceScale) / paint.deviceScale;
        }
        return raster;
    }

    Corners ToScreen(const Rect& pixels) const {
        const Vec2 corner = origin + right * pixels.x + up * pixels.y;
        const Vec2 width = right * pixels.width;
        const Vec2 height = up * pixels.height;
        return {corner, corner + height, corner + height + width, corner + width};
    }

    float scale = 1;  // Raster pixels per table unit.
    Vec2 origin{};
    Vec2 right{};  // One raster pixel, on the screen.
    Vec2 up{};
};

/// One coat of paint over all glyphs.
struct Coat {
    std::optional<Color> color;  // None for each glyph's own.
    float outline = 0;
    Vec2 offset{};
};

void DrawCoat(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, const TextPaint& paint, const Raster& raster,
              const Coat& coat) {
    // A whole number of raster pixels leaves each glyph's fraction as it was, so a shadow can use
    // the same pictures as the outline or fill above it.
    const Vec2 offset = glm::round(coat.offset * raster.scale);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const Vec2 origin = glyph.origin * raster.scale + offset;
        // Across, the fraction goes into the picture: an origin at 12.3 gives pixel 12 and a shift
        // of 0.3. Upwards it is rounded away, so baselines sit on a pixel row and no vertical
        // shifts are needed.
        const Vec2 pixel(std::floor(origin.x), std::round(origin.y));
        const GlyphAtlas::Picture& picture = atlas.Get({.font = glyph.font,
                                                        .glyph = glyph.index,
                                                        .fontSize = ToSteps(layout.fontSize * raster.scale),
                                                        .shift = ToSteps(origin.x - pixel.x),
                                                        .outline = ToSteps(coat.outline * raster.scale)});
        if (!picture.page) continue;

        // The coat's colour wins, then the glyph's tag, then the paint. The paint's own alpha is
        // set to 1 here because it is multiplied in below; otherwise 0.5 would count twice and
        // give 0.25.
        const Color color = coat.color.value_or(glyph.color.value_or(paint.color.WithAlpha(1)));
        const Rect& box = picture.pixels;
        list.Add({.corners = raster.ToScreen({pixel.x + box.x, pixel.y + box.y, box.width, box.height}),
                  .uvs = CornersOf(picture.uv),
                  .color = color.WithAlpha(color.a * paint.color.a),
                  .texture = picture.page,
                  .clip = paint.clip},
                 paint.material);
    }
}

}  // namespace

// The order matters: the atlas is built from the library, and must be destroyed before it.
struct TextEngine::Fonts {
    pango::FontLibrary library;
    GlyphAtlas atlas{library};
};

TextEngine::TextEngine() : fonts_(std::make_unique<Fonts>()) {}

// Defined here because `unique_ptr` needs the complete `Fonts` to delete it.
TextEngine::~TextEngine() = default;

void TextEngine::SetLanguage(std::string tag) {
    language_ = std::move(tag);
    fonts_->library.SetLanguage(language_);
}

TextLayout TextEngine::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
    return pango::Typesetter(fonts_->library, text, style).SetIn(box);
}

Vec2 TextEngine::Measure(std::string_view text, const TextStyle& style, std::optional<float> width) {
    return pango::Typesetter(fonts_->library, text, style).Measure(width);
}

bool TextEngine::Covers(std::string_view text) {
    // Without rich text, tags are checked as plain characters too.
    return !pango::Typesetter(fonts_->library, text, {.richText = false}).HasMissingGlyphs();
}

void TextEngine::Draw(DrawList& list, const TextLayout& layout, const TextPaint& paint) {
    const std::optional<Raster> raster = Raster::For(paint, layout.fontSize);
    // The paint's alpha scales every coat, so at 0 there is nothing to add.
    if (!raster || paint.color.a <= 0) return;

    const auto draw = [&](const Coat& coat) { DrawCoat(list, fonts_->atlas, layout, paint, *raster, coat); };
    const float outline = paint.outline ? paint.outline->width : 0;
    // Coats go from back to front. The shadow takes the outline's width, so that it matches the
    // shape of the outlined text.
    if (paint.shadow) draw({paint.shadow->color, outline, paint.shadow->offset});
    if (paint.outline) draw({paint.outline->color, outline});
    draw({});
}

}  // namespace platform
