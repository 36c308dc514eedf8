#include "framework/widgets/text/emoji_text.h"

#include <algorithm>
#include <regex>

#include "framework/core/log/log.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/rendering/text_markup.h"
#include "platform/text/utf8.h"

namespace KDX {
namespace {

/// Two per cent signs, with an invisible word joiner between them so that no line ends in the middle of a picture.
constexpr const char* kPlaceholder = "%\u2060%";
constexpr std::size_t kPlaceholderLength = 3;
/// The gap before a picture, over its side.
constexpr float kIndent = 0.3F;
/// The rim of a square that is left out, so that its neighbours do not bleed in.
constexpr float kInset = 0.03125F / 2;
/// Added to a picture's texture coordinates; that is how the shader tells it from a glyph.
constexpr Vec2 kPictureMark{2, 0};

struct SharedTable {
    const Emoji* Find(const std::string& token) const {
        if (!collection) return nullptr;
        const auto found = std::ranges::find(collection->Data, token.substr(1, token.size() - 2), &Emoji::Name);
        return found == collection->Data.end() ? nullptr : &*found;
    }

    std::optional<EmojiCollection> collection;
};

const std::regex& TokenPattern() {
    static const std::regex kPattern{std::string(EmojiText::RegexStr)};
    return kPattern;
}

std::string WithPlaceholders(const std::string& text) {
    return std::regex_replace(text, TokenPattern(), kPlaceholder);
}

}  // namespace

REFLECT(EmojiText) {
    type.Base<UI::Text>();
    type.Field("mEmojiCollection", &EmojiText::emojiCollection_);
}

void EmojiText::OnStart() {
    Log::Assert(emojiCollection_.has_value(), "EmojiTextData is null for EmojiText:{0}", GetNode().Name());
    Log::Assert(GetMaterial() != nullptr, "material必须为EmojiText材质:{0}", GetNode().Name());
    UI::Text::OnStart();
}

std::string EmojiText::ShownText() const {
    return WithPlaceholders(GetText());
}

void EmojiText::AdjustLayout(TextLayout& layout) {
    SharedTable& table = PerRun<SharedTable>();
    if (!table.collection) table.collection = emojiCollection_;
    pictures_.clear();
    if (!Style().richText) return;

    const std::string& text = GetText();
    for (std::sregex_iterator token(text.begin(), text.end(), TokenPattern()), end; token != end; ++token) {
        const Emoji* const emoji = table.Find(token->str());
        const std::size_t first =
            CountCodePoints(ParseRichText(WithPlaceholders(text.substr(0, token->position()))).text);
        if (!emoji || first >= layout.characters.size()) continue;

        const Rect box = layout.characters[first];
        const float side = 2 * box.width * ICON_SCALE_OF_DOUBLE_SYMBOLE;
        pictures_.push_back({{box.x + side * kIndent, box.Center().y - side / 2, side, side}, *emoji});
        std::erase_if(layout.glyphs, [first](const TextLayout::Glyph& glyph) {
            return glyph.character >= first && glyph.character < first + kPlaceholderLength;
        });
    }
}

void EmojiText::BuildQuads(std::vector<Quad>& quads, const Rect& rect) {
    for (const auto& [place, emoji] : pictures_) {
        const Sprite* const sheet = PerRun<SharedTable>().collection->Sheet.get();
        if (!sheet) return;

        const auto toTexture = [&](float across) {
            return kPictureMark + sheet->uv.Min() + sheet->uv.Size() * (Vec2(emoji.x, emoji.y) + emoji.size * across);
        };
        quads.push_back({.corners = CornersOf(Rect::FromMinMax(rect.Min() + place.Min(), rect.Min() + place.Max())),
                         .uvs = CornersOf(Rect::FromMinMax(toTexture(kInset), toTexture(1 - kInset))),
                         .texture = sheet->texture});
    }
}

}  // namespace KDX
