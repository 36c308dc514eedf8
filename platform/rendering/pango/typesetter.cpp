#include "platform/rendering/pango/typesetter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include <unicode/brkiter.h>

#include "platform/text/utf8.h"

namespace platform::pango {
namespace {

/// From the top of a line, as a share of its height. This centres the capitals.
constexpr float kBaseline = 0.785F;

constexpr float kSmallestSize = 1;
constexpr float kShrinkStep = 0.5F;

/// Lets a text fit a box that was sized from its own measure.
constexpr float kFitSlack = 0.05F;

RichText Prepare(std::string_view text, bool readTags) {
    std::string valid = RepairUtf8(text);
    std::ranges::replace(valid, '\0', ' ');
    return readTags ? ParseRichText(valid) : RichText{std::move(valid)};
}

/// Kana are written only in Japanese. The text must be valid UTF-8.
bool HasKana(std::string_view text) {
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end; at = g_utf8_next_char(at)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
        if (script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA) return true;
    }
    return false;
}

/// Japanese runs its words together, and a line may break between any two of its characters. Keeping the words
/// of the dictionary whole makes lines break between words, as a reader expects. A word wider than the line still
/// breaks where it must.
void KeepJapaneseWordsWhole(const std::string& text, PangoAttrList& attributes) {
    // Made once for each thread that sets text, as making one reads the rules.
    thread_local const std::unique_ptr<icu::BreakIterator> words = [] {
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), error));
        return U_SUCCESS(error) ? std::move(made) : nullptr;
    }();
    if (!words) return;
    const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(text);
    words->setText(wide);

    guint byte = 0;
    for (int32_t start = words->first(), end = words->next(); end != icu::BreakIterator::DONE;
         start = end, end = words->next()) {
        std::string word;
        wide.tempSubString(start, end - start).toUTF8String(word);
        const int32_t kind = words->getRuleStatus();
        const bool isWord = kind >= UBRK_WORD_KANA && kind < UBRK_WORD_IDEO_LIMIT;
        if (isWord && wide.countChar32(start, end - start) > 1) {
            PangoAttribute* const whole = pango_attr_allow_breaks_new(FALSE);
            whole->start_index = byte;
            whole->end_index = byte + static_cast<guint>(word.size());
            pango_attr_list_insert(&attributes, whole);
        }
        byte += static_cast<guint>(word.size());
    }
    // The iterator holds on to its text, which dies here.
    static const icu::UnicodeString kNothing;
    words->setText(kNothing);
}

TextStyle Sanitize(TextStyle style) {
    style.size = std::max(kSmallestSize, style.size);
    style.minSize = std::clamp(style.minSize.value_or(style.size), kSmallestSize, style.size);
    return style;
}

/// The share of the spare width that goes to the left of a line.
float ShareOnLeft(HorizontalAlignment alignment, const PangoLayoutLine& line) {
    switch (alignment) {
        case HorizontalAlignment::Left: return 0;
        case HorizontalAlignment::Center: return 0.5F;
        case HorizontalAlignment::Right: return 1;
        case HorizontalAlignment::Start: return line.resolved_dir == PANGO_DIRECTION_RTL ? 1 : 0;
    }
    return 0;
}

float ShareAbove(VerticalAlignment alignment) {
    if (alignment == VerticalAlignment::Middle) return 0.5F;
    return alignment == VerticalAlignment::Top ? 0 : 1;
}

bool LeavesInk(PangoFont* font, PangoGlyph glyph) {
    if (!font || glyph == PANGO_GLYPH_EMPTY) return false;
    PangoRectangle ink{};
    pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
    return ink.width != 0 && ink.height != 0;
}

}  // namespace

Typesetter::Typesetter(FontLibrary& fonts, std::string_view text, const TextStyle& style)
    : fonts_(fonts), style_(Sanitize(style)), rich_(Prepare(text, style.richText)), layout_(fonts.CreateLayout(style)) {
    const char* const start = rich_.text.c_str();
    for (const char* at = start; *at != '\0'; at = g_utf8_next_char(at)) {
        characterStarts_.push_back(static_cast<int>(at - start));
    }
    characterStarts_.push_back(static_cast<int>(rich_.text.size()));

    pango_layout_set_text(layout_.get(), start, -1);
    ApplySpans();
}

void Typesetter::ApplySpans() {
    const CResource<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    if (HasKana(rich_.text)) KeepJapaneseWordsWhole(rich_.text, *attributes.get());
    for (const RichText::Span& span : rich_.spans) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(span.begin);
            attribute->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(attributes.get(), attribute);
        };
        if (span.look.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (span.look.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        if (span.look.size) add(pango_attr_scale_new(*span.look.size / style_.size));
    }
    pango_layout_set_attributes(layout_.get(), attributes.get());
}

Vec2 Typesetter::Measure(std::optional<float> width) {
    BreakLines(style_.size, style_.wrap ? width : std::nullopt, PANGO_WRAP_WORD_CHAR);
    return Extent();
}

bool Typesetter::HasMissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout_.get()) > 0;
}

TextLayout Typesetter::SetIn(Vec2 box) {
    const bool fits = TryFit(style_.size, box) || ShrinkToFit(box);
    if (!fits) {
        BreakLines(*style_.minSize, style_.wrap ? std::optional(box.x) : std::nullopt, PANGO_WRAP_WORD_CHAR);
        if (style_.ellipsis) Cut(box);
    } else if (style_.wrap && style_.horizontal == HorizontalAlignment::Center && lines_.size() > 1) {
        BalanceLines(box);
    }

    TextLayout result{.fontSize = fontSize_, .lineCount = static_cast<int>(lines_.size()), .fits = fits};
    result.characters.resize(characterStarts_.size() - 1);
    result.carets.resize(characterStarts_.size());

    const Vec2 extent = Extent();
    const float top = box.y - (box.y - extent.y) * ShareAbove(style_.vertical);
    Vec2 min(INFINITY, top - extent.y);
    Vec2 max(-INFINITY, top);
    for (const Line& line : lines_) {
        const float left = (box.x - line.width) * ShareOnLeft(style_.horizontal, *line.shaped);
        const Rect place{left, top - line.top - line.height, line.width, line.height};
        PlaceGlyphs(line, place, result);
        PlaceCharacters(line, place, result);
        min.x = std::min(min.x, left);
        max.x = std::max(max.x, left + line.width);
    }
    result.bounds = Rect::FromMinMax(min, max);
    return result;
}

void Typesetter::BreakLines(float fontSize, std::optional<float> width, PangoWrapMode mode) {
    constexpr float kWidest = 1e9F;  // In Pango's units, which are ints.
    fontSize_ = fontSize;
    const float limit = width ? std::max(1.0F, (*width + kFitSlack) / ToUnits(1)) : kWidest;
    pango_layout_set_width(layout_.get(), limit < kWidest ? static_cast<int>(limit) : -1);
    pango_layout_set_wrap(layout_.get(), mode);
    CollectLines();
}

void Typesetter::CollectLines() {
    lines_.clear();
    float top = 0;
    for (const GSList* link = pango_layout_get_lines_readonly(layout_.get()); link; link = link->next) {
        auto* const shaped = static_cast<PangoLayoutLine*>(link->data);
        PangoRectangle logical{};
        pango_layout_line_get_extents(shaped, nullptr, &logical);
        const float height = LargestSizeOn(*shaped) * TextStyle::kLineHeight;
        lines_.push_back({shaped, ToUnits(logical.width), top, height});
        top += height * style_.lineSpacing;
    }
}

float Typesetter::LargestSizeOn(const PangoLayoutLine& line) const {
    const auto begin = static_cast<std::size_t>(line.start_index);
    std::optional<float> largest;
    for (const RichText::Span& span : rich_.spans) {
        if (span.end <= begin || span.begin >= begin + line.length) continue;
        largest = std::max(largest.value_or(0), span.look.size.value_or(style_.size));
    }
    return largest.value_or(style_.size) * fontSize_ / style_.size;
}

bool Typesetter::TryFit(float fontSize, Vec2 box) {
    BreakLines(fontSize, style_.wrap ? std::optional(box.x) : std::nullopt, PANGO_WRAP_WORD);
    const Vec2 extent = Extent();
    return extent.x <= box.x + kFitSlack && extent.y <= box.y + kFitSlack;
}

/// Bisects for the largest size that fits, and leaves the lines broken for it.
bool Typesetter::ShrinkToFit(Vec2 box) {
    float fitting = *style_.minSize;
    float tooLarge = style_.size;
    if (fitting == tooLarge || !TryFit(fitting, box)) return false;

    while (tooLarge - fitting > kShrinkStep) {
        const float middle = (fitting + tooLarge) / 2;
        (TryFit(middle, box) ? fitting : tooLarge) = middle;
    }
    return TryFit(fitting, box);
}

/// Bisects for the narrowest width that needs no further line, so that no word is left alone on the last.
void Typesetter::BalanceLines(Vec2 box) {
    const std::size_t count = lines_.size();
    float fitting = Extent().x;
    float tooNarrow = fitting / static_cast<float>(count);
    while (fitting - tooNarrow > fontSize_) {
        const float middle = (fitting + tooNarrow) / 2;
        (TryFit(fontSize_, {middle, box.y}) && lines_.size() == count ? fitting : tooNarrow) = middle;
    }
    TryFit(fontSize_, {fitting, box.y});
}

/// Keeps the lines that fit, and at least one.
void Typesetter::Cut(Vec2 box) {
    const auto isInside = [&](const Line& line) { return line.top + line.height <= box.y + kFitSlack; };
    const auto kept = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, std::ranges::count_if(lines_, isInside)));

    // Pango limits the lines of each paragraph, so count those of the paragraph that is cut.
    int linesOfParagraph = 1;
    while (!lines_[kept - linesOfParagraph].shaped->is_paragraph_start) ++linesOfParagraph;
    pango_layout_set_height(layout_.get(), -linesOfParagraph);
    pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
    BreakLines(fontSize_, box.x, PANGO_WRAP_WORD_CHAR);
    lines_.resize(std::min(kept, lines_.size()));
}

Vec2 Typesetter::Extent() const {
    return {std::ranges::max(lines_, {}, &Line::width).width, lines_.back().top + lines_.back().height};
}

void Typesetter::PlaceGlyphs(const Line& line, const Rect& place, TextLayout& result) {
    const float baseline = place.y + place.height * (1 - kBaseline);
    int pen = 0;
    for (const GSList* link = line.shaped->runs; link; link = link->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
        PangoFont* const font = run.item->analysis.font;
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const auto& [glyph, geometry, attributes] = run.glyphs->glyphs[i];
            const int byte = run.item->offset + run.glyphs->log_clusters[i];
            if (LeavesInk(font, glyph)) {
                const Vec2 origin(place.x + ToUnits(pen + geometry.x_offset), baseline - ToUnits(geometry.y_offset));
                result.glyphs.push_back(
                    {fonts_.IdOf(font), glyph, origin, CharacterAt(byte), rich_.LookAt(byte).color});
            }
            pen += geometry.width;
        }
    }
}

/// Also fills in the characters after the line, which a further line may then claim.
void Typesetter::PlaceCharacters(const Line& line, const Rect& place, TextLayout& result) const {
    const auto edge = [&](int byte, bool trailing) {
        int x = 0;
        pango_layout_line_index_to_x(line.shaped, byte, trailing, &x);
        return place.x + ToUnits(x);
    };

    std::size_t character = CharacterAt(line.shaped->start_index);
    float caret = place.x;
    for (const std::size_t end = CharacterAt(line.shaped->start_index + line.shaped->length); character < end;
         ++character) {
        const float leading = edge(characterStarts_[character], false);
        caret = edge(characterStarts_[character], true);
        result.carets[character] = {leading, place.y, 0, place.height};
        result.characters[character] = {std::min(leading, caret), place.y, std::abs(caret - leading), place.height};
    }
    const Rect lineEnd{caret, place.y, 0, place.height};
    std::ranges::fill(std::span(result.carets).subspan(character), lineEnd);
    std::ranges::fill(std::span(result.characters).subspan(character), lineEnd);
}

std::size_t Typesetter::CharacterAt(int byte) const {
    return static_cast<std::size_t>(std::ranges::lower_bound(characterStarts_, byte) - characterStarts_.begin());
}

float Typesetter::ToUnits(int pangoUnits) const {
    return static_cast<float>(pangoUnits) * fontSize_ / (kShapingSize * PANGO_SCALE);
}

}  // namespace platform::pango
