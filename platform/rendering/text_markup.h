#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace platform {

/// What the tags around a stretch of text ask for.
struct TextLook {
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
    std::optional<Color> color;

    bool operator==(const TextLook&) const = default;
};

/// A text without its tags.
struct RichText {
    struct Span {
        std::size_t begin = 0;  ///< In bytes.
        std::size_t end = 0;
        TextLook look;
    };

    /// The look of the character at a byte offset.
    TextLook LookAt(std::size_t offset) const;

    std::string text;
    std::vector<Span> spans;  ///< In order, and covering the whole text.
};

/// Reads `<b>`, `<i>`, `<size=40>` and `<color=#RGB, #RRGGBB, #RRGGBBAA or a basic name>`, each until its closing
/// tag or the end. Anything else between angle brackets is text.
RichText ParseRichText(std::string_view markup);

}  // namespace platform
