/*
 * Measures, lays out and draws a text through the run's shared `TextEngine`. The measured sizes
 * and the latest layout sit in one cache, which a change of text or style empties through
 * `Invalidate` and which `FreshCache` replaces when the engine's language differs. Outline and
 * shadow affect only the painting, so they leave the cache alone. The preferred height is measured
 * at the node's present width, so the width must be settled first.
 */
#include "platform/ui/graphics/text.h"

#include <cmath>

#include "platform/host/services.h"
#include "platform/reflection/reflect.h"

namespace platform {
namespace {

/// Describes a field of the style as a property of the text.
template <class Value>
void StyleProperty(TypeBuilder<Text>& type, std::string name, Value TextStyle::* field) {
    // Writes through `SetStyle` rather than into the field, so that a changed value also empties
    // the cache.
    type.Property(
        std::move(name), [field](const Text& text) { return text.Style().*field; },
        [field](Text& text, Value value) {
            TextStyle style = text.Style();
            style.*field = value;
            text.SetStyle(style);
        });
}

/// Describes a field of one of the text's own records likewise.
template <class Record, class Value>
void PartProperty(TypeBuilder<Text>& type, std::string name, Record Text::* record, Value Record::* field) {
    // Marking the scene is enough for these records, since no measurement or layout reads them.
    type.Property(
        std::move(name), [=](const Text& text) { return text.*record.*field; },
        [=](Text& text, Value value) { AssignAndMark(text.*record.*field, value); });
}

}  // namespace

std::vector<std::string_view> EnumNames(FontFamily /*unused*/) {
    return {"sans", "serif"};
}

std::vector<std::string_view> EnumNames(HorizontalAlignment /*unused*/) {
    return {"left", "center", "right", "start"};
}

std::vector<std::string_view> EnumNames(VerticalAlignment /*unused*/) {
    return {"top", "middle", "bottom"};
}

void SetTextLanguage(std::string tag) {
    // No text is told of the change: each finds out in `FreshCache`, by comparing the language its
    // cache was made for.
    PerRun<TextEngine>().SetLanguage(std::move(tag));
    SceneChanges::Mark();  // Every text is shaped again.
}

REFLECT(Text) {
    type.Base<Graphic>();
    type.Property("text", &Text::GetText, &Text::SetText);
    StyleProperty(type, "font", &TextStyle::family);
    StyleProperty(type, "bold", &TextStyle::bold);
    StyleProperty(type, "italic", &TextStyle::italic);
    StyleProperty(type, "size", &TextStyle::size);
    StyleProperty(type, "minSize", &TextStyle::minSize);
    StyleProperty(type, "lineSpacing", &TextStyle::lineSpacing);
    StyleProperty(type, "align", &TextStyle::horizontal);
    StyleProperty(type, "verticalAlign", &TextStyle::vertical);
    StyleProperty(type, "wrap", &TextStyle::wrap);
    StyleProperty(type, "ellipsis", &TextStyle::ellipsis);
    StyleProperty(type, "richText", &TextStyle::richText);
    PartProperty(type, "outlineColor", &Text::outline_, &TextOutline::color);
    PartProperty(type, "outlineWidth", &Text::outline_, &TextOutline::width);
    PartProperty(type, "shadowColor", &Text::shadow_, &TextShadow::color);
    PartProperty(type, "shadowOffset", &Text::shadow_, &TextShadow::offset);
    type.Method("SetText", &Text::SetText);
}

Text::Text() : engine_(PerRun<TextEngine>()) {
    SetRaycastTarget(false);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
    // `std::exchange` stores the new style and returns the old one for the comparison, so setting
    // an equal style keeps the cache.
    if (std::exchange(style_, style) != style) Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(style_.size, size) != size) Invalidate();
}

void Text::SetOutline(std::optional<TextOutline> outline) {
    // No outline is stored as one of zero width, which `Draw` leaves out of the paint.
    AssignAndMark(outline_, outline.value_or(TextOutline{.width = 0}));
}

void Text::SetShadow(std::optional<TextShadow> shadow) {
    AssignAndMark(shadow_, shadow.value_or(TextShadow{.color = kClear}));
}

float Text::PreferredWidth() {
    Cache& cache = FreshCache();
    // With a little to spare, so that rounding cannot wrap a text that was given the width it asked for.
    if (!cache.width) cache.width = std::ceil(engine_.Measure(ShownText(), style_).x + 0.5F);
    return *cache.width;
}

float Text::PreferredHeight() {
    Cache& cache = FreshCache();
    const float width = GetNode().Size().x;
    // The height holds for one width only, so a node that has been resized is measured again.
    if (!cache.height || cache.heightAtWidth != width) {
        cache.height = std::ceil(engine_.Measure(ShownText(), style_, width).y);
        cache.heightAtWidth = width;
    }
    return *cache.height;
}

std::vector<Rect> Text::CharacterBoxes() {
    const Vec2 origin = GetNode().LocalRect().Min();
    // A copy, so that moving the boxes into the node's space leaves the cached layout as it was.
    std::vector<Rect> boxes = GetLayout().characters;
    for (Rect& box : boxes) box = {box.x + origin.x, box.y + origin.y, box.width, box.height};
    return boxes;
}

void Text::Draw(DrawList& list, const UiState& state) {
    const Color color = GetColor() * state.tint;
    // The inherited tint counts too, so a text faded out by it costs no layout.
    if (text_.empty() || color.a <= 0) return;

    const TextLayout& layout = LayoutIn(state.rect.Size());
    if (state.clip) {
        // Ink may overhang its line, though by less than the font's size.
        const Rect ink = Rect::FromMinMax(state.rect.Min() + layout.bounds.Min() - layout.fontSize,
                                          state.rect.Min() + layout.bounds.Max() + layout.fontSize);
        // The test uses the box around the transformed corners. A rotated text just outside the
        // clip may therefore still be drawn, but one whose ink rectangle overlaps it is not
        // dropped.
        if (!state.clip->Overlaps(BoundsOf(state.ToScreen(CornersOf(ink))))) return;
    }

    TextPaint paint{state.toScreen, state.canvasScale, state.deviceScale, color};
    // Moves the origin to the rectangle's bottom left corner on the screen, from which the layout
    // is measured.
    paint.toScreen[3] = Vec4(state.ToScreen(state.rect.Min()), 0, 1);
    paint.clip = state.clip;
    // Found once for the glyphs and for the pictures that a subclass adds among them.
    std::optional<Material> drawn;
    // The result may point into `drawn`, which must outlive both drawing calls below.
    paint.material = MaterialAt(state, drawn);
    if (outline_.width > 0) paint.outline = outline_;
    if (shadow_.color.a > 0) paint.shadow = shadow_;
    engine_.Draw(list, layout, paint);
    DrawQuads(list, state, paint.material);
}

SizeHint Text::GetSizeHint(Axis axis) {
    return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

Text::Cache& Text::FreshCache() {
    if (cache_.language != engine_.Language()) cache_ = {.language = engine_.Language()};
    return cache_;
}

// The reference points into the cache, so it must not be kept across an `Invalidate`, a change of
// language or a call with another box.
const TextLayout& Text::LayoutIn(Vec2 box) {
    Cache& cache = FreshCache();
    if (!cache.layout || cache.layoutBox != box) {
        cache.layout = engine_.Layout(ShownText(), style_, box);
        cache.layoutBox = box;
        // Runs once for each new layout and not on a cached one, so its changes cannot add up.
        AdjustLayout(*cache.layout);
    }
    return *cache.layout;
}

}  // namespace platform
