/*
 * Builds a card back item from its prefab, takes its ownership from the player's themes, and finds
 * its picture through the theme manager by id.
 */
#include "game/screens/shop/ui_cardback_item.h"

#include "game/services/player/player_manager.h"
#include "game/services/themes/theme_manager.h"
#include "game/services/tools/resources_tools.h"
#include "platform/reflection/reflect.h"

namespace game {

REFLECT(UICardbackItem) {
    type.Name("Pento.UICardbackItem");
    type.Base<UICardArtItem>();
    type.Field("image", &UICardbackItem::image_);
}

UICardbackItem& UICardbackItem::Create(const ThemeData& data, Node& parent) {
    auto& item = Instantiate("Prefabs/ItemThemeCardback", &parent).RequireComponent<UICardbackItem>();
    item.Set(data);
    return item;
}

void UICardbackItem::Set(const ThemeData& data) {
    SetRow(data, PlayerManager::Instance()->GetUserTheme().ContainCardback(data.id));
    const auto name = ThemeManager::Instance()->GetCardbackImage(data.id);
    // If the id has no image name, or the name loads no sprite, the picture already on the item
    // stays instead of going blank.
    if (const SpritePtr back = name ? ResourcesTools::LoadCardBackStyle(*name) : nullptr) image_->SetSprite(back);
}

}  // namespace game
