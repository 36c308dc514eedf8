#include "platform/rendering/pango/typesetter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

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

/// Hiragana carry a phrase's endings and particles, which stay with what they follow.
bool IsHiragana(gunichar character) {
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_HIRAGANA;
}

/// Closing marks, small kana and the long vowel mark never begin a line.
bool NeverBegins(gunichar character) {
    switch (g_unichar_break_type(character)) {
        case G_UNICODE_BREAK_CLOSE_PUNCTUATION:
        case G_UNICODE_BREAK_CLOSE_PARANTHESIS:
        case G_UNICODE_BREAK_EXCLAMATION:
        case G_UNICODE_BREAK_INFIX_SEPARATOR:
        case G_UNICODE_BREAK_NON_STARTER:
        case G_UNICODE_BREAK_CONDITIONAL_JAPANESE_STARTER: return true;
        default: return false;
    }
}

bool IsKanji(gunichar character) {
    return g_unichar_get_script(character) == G_UNICODE_SCRIPT_HAN;
}

/// A particle that closes a phrase when it follows a word written in kanji or katakana.
bool IsParticle(gunichar character) {
    constexpr std::u32string_view kParticles = U"をにがはでとへもの";
    return kParticles.find(static_cast<char32_t>(character)) != std::u32string_view::npos;
}

/// Marks, by the byte at which each starts, the characters that follow another within a word of the dictionary.
void MarkInsideWords(const std::string& text, std::vector<bool>& joined) {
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

    std::size_t byte = 0;
    for (int32_t start = words->first(), end = words->next(); end != icu::BreakIterator::DONE;
         start = end, end = words->next()) {
        std::string word;
        wide.tempSubString(start, end - start).toUTF8String(word);
        const int32_t kind = words->getRuleStatus();
        if (kind >= UBRK_WORD_KANA && kind < UBRK_WORD_IDEO_LIMIT) {
            for (const char* at = g_utf8_next_char(word.c_str()); *at != '\0'; at = g_utf8_next_char(at)) {
                joined[byte + (at - word.c_str())] = true;
            }
        }
        byte += word.size();
    }
    // The iterator holds on to its text, which dies here.
    static const icu::UnicodeString kNothing;
    words->setText(kNothing);
}

/// Japanese runs its words together, and a line may break between any two of its characters. Lines break instead
/// where a phrase begins: never inside a word of the dictionary or a run of kanji, after a figure that counts with
/// kanji, before a closing mark, nor before hiragana unless a space, a punctuation mark or a particle after kanji or
/// katakana comes first. A phrase wider than the line
/// makes the text shrink, as a long word does.
void KeepJapanesePhrasesWhole(const std::string& text, PangoAttrList& attributes) {
    if (text.empty()) return;
    std::vector<bool> joined(text.size() + 1, false);
    MarkInsideWords(text, joined);
    // Which characters begin a phrase, looking at the one before and the one before that.
    const char* const start = text.c_str();
    gunichar earlier = 0;
    for (const char *before = start, *at = g_utf8_next_char(start); *at != '\0';
         before = at, at = g_utf8_next_char(at)) {
        const gunichar previous = g_utf8_get_char(before);
        const gunichar character = g_utf8_get_char(at);
        const bool afterAPhrase = g_unichar_isspace(previous) || g_unichar_ispunct(previous) ||
                                  (IsParticle(previous) && earlier != 0 && !IsHiragana(earlier));
        const bool compound = IsKanji(character) && (IsKanji(previous) || g_unichar_isdigit(previous));
        if (NeverBegins(character) || compound || (IsHiragana(character) && !afterAPhrase)) {
            joined[at - start] = true;
        }
        earlier = previous;
    }

    // One attribute for each run of joined characters, from the character before the first of them: where two
    // overlap, a break at the start of the later one would be allowed.
    const auto keepWhole = [&attributes](std::pair<guint, guint> bytes) {
        PangoAttribute* const whole = pango_attr_allow_breaks_new(FALSE);
        whole->start_index = bytes.first;
        whole->end_index = bytes.second;
        pango_attr_list_insert(&attributes, whole);
    };
    std::optional<std::pair<guint, guint>> run;
    for (const char *before = start, *at = start; *at != '\0'; before = at, at = g_utf8_next_char(at)) {
        const auto byte = static_cast<guint>(at - start);
        if (joined[byte]) {
            if (!run) run.emplace(static_cast<guint>(before - start), byte);
            run->second = static_cast<guint>(g_utf8_next_char(at) - start);
        } else if (run) {
            keepWhole(*std::exchange(run, std::nullopt));
        }
    }
    if (run) keepWhole(*run);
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
    if (HasKana(rich_.text)) KeepJapanesePhrasesWhole(rich_.text, *attributes.get());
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
