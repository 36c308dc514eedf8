#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"
#include "platform/host/services.h"
#include "platform/rendering/sprite.h"
#include "platform/templates/asset_kinds.h"
#include "platform/templates/template.h"

/// The game's shipped assets. What is absent comes back as null.
namespace game::ResourcesTools {

inline constexpr std::string_view CARD_FRONT_STYLE_ATLAS_1 = "Textures/Card_s01";
inline constexpr std::string_view CARD_FRONT_STYLE_ATLAS_2 = "Textures/Card_s02";
inline constexpr std::string_view CARD_FRONT_STYLE_ATLAS_3 = "Textures/Card_s03";
inline constexpr std::string_view CARD_BACK_STYLE_ATLAS = "Textures/CardBack";
inline constexpr std::string_view THEME_THUMBNAIL = "Textures/Thumbnail";

/// A `Template`, `Sprite`, `Clip` or `Json`.
template <class T>
std::shared_ptr<const T> Load(std::string_view path) {
    if constexpr (std::same_as<T, Template>) {
        return LoadTemplate(path);
    } else {
        return std::static_pointer_cast<const T>(LoadAssetOfKind(Assets(), std::string(path), typeid(T)));
    }
}

/// The resource paths of an atlas's sprites, or of a folder's files.
std::vector<std::string> ListAll(std::string_view path);

/// Every `T` of an atlas or folder.
template <class T = Sprite>
std::vector<std::shared_ptr<const T>> LoadAll(std::string_view path) {
    std::vector<std::shared_ptr<const T>> assets;
    for (const std::string& entry : ListAll(path)) {
        if (auto asset = Load<T>(entry)) assets.push_back(std::move(asset));
    }
    return assets;
}

std::optional<std::string> ReadTextFile(std::string_view name);

/// A card face of style 1, 2 or 3.
SpritePtr LoadCardFrontStyle(int style, std::string_view spriteName);
SpritePtr LoadCardBackStyle(std::string_view spriteName);
/// A whole background, by the `res` of its row.
SpritePtr LoadBackground(std::string_view res);
/// A background's thumbnail.
SpritePtr LoadThemeStyle(std::string_view spriteName);
/// Warns of a missing sprite.
SpritePtr LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName);

}  // namespace game::ResourcesTools
