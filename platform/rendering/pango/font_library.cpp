/*
 * Sets up one Pango context, from which the layouts take their language and rendering options, and
 * numbers the fonts as they are met. Text is shaped at one size and scaled later, so the
 * constructor turns off hinting and rounding, which would fit the glyphs to the pixel grid of the
 * wrong size.
 */
#include "platform/rendering/pango/font_library.h"

#include <algorithm>
#include <string>

#include <pango/pangocairo.h>

namespace platform::pango {
namespace {

/// Named outright, so that the system's preferences cannot change the look. The Han fonts are left to the system,
/// which picks among them by language.
const char* FamiliesOf(FontFamily family) {
    return family == FontFamily::Serif
               ? "Noto Serif,Noto Naskh Arabic,Noto Serif Hebrew,Noto Serif Thai,Noto Serif Devanagari,serif"
               : "Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Thai,Noto Sans Devanagari,sans-serif";
}

}  // namespace

FontLibrary::FontLibrary() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    const CResource<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
    SetLanguage("en");
}

void FontLibrary::SetLanguage(std::string_view tag) {
    // Pango wants a terminated string, which a view does not promise, hence the copy.
    pango_context_set_language(context_.get(), pango_language_from_string(std::string(tag).c_str()));
}

Ref<PangoLayout> FontLibrary::CreateLayout(const TextStyle& style) const {
    const CResource<PangoFontDescription, pango_font_description_free> face(pango_font_description_new());
    // The static variant keeps the pointer without copying, which works because `FamiliesOf`
    // returns literals.
    pango_font_description_set_family_static(face.get(), FamiliesOf(style.family));
    pango_font_description_set_weight(face.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(face.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // An absolute size is in device units, so the display's resolution does not enter into it.
    pango_font_description_set_absolute_size(face.get(), kShapingSize * PANGO_SCALE);

    Ref<PangoLayout> layout(pango_layout_new(context_.get()));
    pango_layout_set_font_description(layout.get(), face.get());
    return layout;
}

std::uint32_t FontLibrary::IdOf(PangoFont* font) {
    // The id is the index in `fonts_`. Nothing is removed from there, so ids stay valid, and the
    // reference taken below stops a freed font's address from coming back as another font.
    const auto id = static_cast<std::uint32_t>(std::ranges::find(fonts_, font, &Ref<PangoFont>::get) - fonts_.begin());
    if (id == fonts_.size()) fonts_.emplace_back(g_object_ref(font));
    return id;
}

}  // namespace platform::pango
