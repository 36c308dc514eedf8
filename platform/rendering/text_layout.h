#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace platform {

/// A text set in a box, ready to be drawn at any scale by the engine that made it. Positions are in table units from
/// the box's bottom left corner, y up. A character is a code point of the text without its tags.
struct TextLayout {
    struct Glyph {
        std::uint32_t font = 0;
        std::uint32_t index = 0;  ///< In its font.
        Vec2 origin{};            ///< On the baseline.
        std::size_t character = 0;
        std::optional<Color> color;  ///< From a tag.
    };

    /// The caret that is closest to a point, on the closest line.
    std::size_t NearestCaret(Vec2 point) const;

    /// Only those that leave ink. Erase one to leave a gap, say for a picture.
    std::vector<Glyph> glyphs;

    /// For each character, its advance by the height of its line.
    std::vector<Rect> characters;

    /// Rectangles without width: one before each character, and one after the last.
    std::vector<Rect> carets;

    /// Around all lines; it may overhang the box.
    Rect bounds;

    float fontSize = 0;  ///< After shrinking.
    int lineCount = 0;
    bool fits = true;  ///< False when the text overhangs its box, was cut, or had a word broken.
};

}  // namespace platform
