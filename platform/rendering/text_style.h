#pragma once

#include <optional>

namespace platform {

enum class FontFamily {
    Sans,
    Serif,  ///< For titles.
};

enum class HorizontalAlignment {
    Left,
    Center,
    Right,
    Start,  ///< Left, but right for a paragraph that reads from right to left.
};

enum class VerticalAlignment { Top, Middle, Bottom };

/// What decides where the glyphs go. Lengths are in table units.
struct TextStyle {
    /// The height of a line, in font sizes. It is the same in every script, so a design fits them all.
    static constexpr float kLineHeight = 1.25F;

    FontFamily family = FontFamily::Sans;
    bool bold = false;
    bool italic = false;
    float size = 32;

    /// When set, a text that overflows its box shrinks as far as this. It does so sooner than break inside a word.
    std::optional<float> minSize;

    /// A factor on the distance between lines.
    float lineSpacing = 1;

    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    bool wrap = true;

    /// Cuts a text that still overflows, instead of letting it.
    bool ellipsis = false;

    /// Reads the tags that `ParseRichText` lists.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace platform
