#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rendering/text_engine.h"
#include "platform/ui/graphics/graphic.h"

namespace platform {

std::vector<std::string_view> EnumNames(FontFamily);
std::vector<std::string_view> EnumNames(HorizontalAlignment);
std::vector<std::string_view> EnumNames(VerticalAlignment);

/// The language of the run's texts, such as "ja" or "zh-TW". It picks the regional forms of Han characters.
void SetTextLanguage(std::string tag);

/// A text in any script, in logical order. It is shaped again only when it, its style or its rectangle changes.
/// Unlike other graphics it is no raycast target unless told so.
class Text : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& type);

    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return style_.size; }
    void SetFontSize(float size);

    void SetOutline(std::optional<TextOutline> outline);
    void SetShadow(std::optional<TextShadow> shadow);

    /// The width without wrapping, and the height when wrapped to the node's width.
    float PreferredWidth();
    float PreferredHeight();

    /// The text as set in the node's rectangle, measured from that rectangle's bottom left corner.
    const TextLayout& GetLayout() { return LayoutIn(GetNode().Size()); }
    /// One for each code point outside the tags, in the node's space.
    std::vector<Rect> CharacterBoxes();

    void Draw(DrawList& list, const UiState& state) override;
    SizeHint GetSizeHint(Axis axis) override;

protected:
    /// What is laid out in place of the text.
    virtual std::string ShownText() const { return text_; }
    /// May alter each new layout, say to leave gaps for pictures, which `BuildQuads` then adds.
    virtual void AdjustLayout(TextLayout& /*layout*/) {}
    /// Call it when either of the two would now answer otherwise.
    void Invalidate() {
        cache_ = {};
        SceneChanges::Mark();
    }

private:
    struct Cache {
        std::string language;
        std::optional<TextLayout> layout;
        Vec2 layoutBox{};
        std::optional<float> width;
        std::optional<float> height;
        float heightAtWidth = 0;
    };

    Cache& FreshCache();
    const TextLayout& LayoutIn(Vec2 box);

    TextEngine& engine_;
    std::string text_;
    TextStyle style_;
    TextOutline outline_{.width = 0};
    TextShadow shadow_{.color = kClear};
    Cache cache_;
};

}  // namespace platform
