#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rendering/draw_list.h"
#include "platform/rendering/text_layout.h"
#include "platform/rendering/text_paint.h"
#include "platform/rendering/text_style.h"

namespace platform {

/// Lays out and draws text in any script. Texts are UTF-8 in logical order, never shaped beforehand.
/// It needs no GL context. For the main thread only.
class TextEngine {
public:
    /// Cheap: the fonts are looked for in the background.
    TextEngine();
    ~TextEngine();

    /// A tag such as "ja" or "zh-TW", which picks the regional forms of Han characters. Layouts made under another
    /// language stay drawable, but should be made again.
    void SetLanguage(std::string tag);
    const std::string& Language() const { return language_; }

    /// Shaping is the costly step: keep the result until the text, the style or the box changes.
    TextLayout Layout(std::string_view text, const TextStyle& style, Vec2 box);

    /// The preferred size, at the style's full font size, wrapped to `width` when there is one and the style wraps.
    /// An empty text is one line high.
    Vec2 Measure(std::string_view text, const TextStyle& style, std::optional<float> width = std::nullopt);

    /// Whether the installed fonts have every character.
    bool Covers(std::string_view text);

    /// Adds a quad for each glyph. All text shares a texture, so it batches.
    void Draw(DrawList& list, const TextLayout& layout, const TextPaint& paint);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
    std::string language_ = "en";
};

}  // namespace platform
