#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/widgets/bindable/text.h"
#include "framework/widgets/text/emoji_collection.h"

namespace KDX {

/// A text in which a token such as "$smile$" is a picture. It needs the material "KDXUI/EmojiText".
///
/// Every token is laid out as two placeholder characters, which stay visible for an unknown name and while rich
/// text is off. All of these texts share one table: the collection of the first that is laid out.
class EmojiText : public UI::Text {
public:
    static constexpr std::string_view RegexStr = "\\$[a-z0-9A-Z]+\\$";
    /// A picture's side, over the width of the two placeholders.
    static constexpr float ICON_SCALE_OF_DOUBLE_SYMBOLE = 0.7F;

    static void Describe(TypeBuilder<EmojiText>& type);

protected:
    void OnStart() override;
    std::string ShownText() const override;
    void AdjustLayout(TextLayout& layout) override;
    void BuildQuads(std::vector<Quad>& quads, const Rect& rect) override;

private:
    struct Picture {
        Rect place;  ///< From the node's bottom-left corner.
        Emoji emoji;
    };

    std::optional<EmojiCollection> emojiCollection_;
    std::vector<Picture> pictures_;
};

}  // namespace KDX
