#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/rendering/pango/font_library.h"
#include "platform/rendering/text_layout.h"
#include "platform/rendering/text_markup.h"

namespace platform::pango {

/// Sets one text. Pango shapes it and breaks the lines; their spacing and alignment are done here.
class Typesetter {
public:
    Typesetter(FontLibrary& fonts, std::string_view text, const TextStyle& style);

    Vec2 Measure(std::optional<float> width);
    TextLayout SetIn(Vec2 box);
    bool HasMissingGlyphs() const;

private:
    /// In table units, y down from the top of the first line.
    struct Line {
        PangoLayoutLine* shaped = nullptr;
        float width = 0;
        float top = 0;
        float height = 0;
    };

    void ApplySpans();
    void BreakLines(float fontSize, std::optional<float> width, PangoWrapMode mode);
    void CollectLines();
    float LargestSizeOn(const PangoLayoutLine& line) const;
    bool TryFit(float fontSize, Vec2 box);
    bool ShrinkToFit(Vec2 box);
    void BalanceLines(Vec2 box);
    void Cut(Vec2 box);
    Vec2 Extent() const;

    void PlaceGlyphs(const Line& line, const Rect& place, TextLayout& result);
    void PlaceCharacters(const Line& line, const Rect& place, TextLayout& result) const;
    std::size_t CharacterAt(int byte) const;
    float ToUnits(int pangoUnits) const;

    FontLibrary& fonts_;
    const TextStyle style_;
    const RichText rich_;
    const Ref<PangoLayout> layout_;
    std::vector<int> characterStarts_;  // In bytes, and one more for the end.
    float fontSize_ = 0;
    std::vector<Line> lines_;
};

}  // namespace platform::pango
