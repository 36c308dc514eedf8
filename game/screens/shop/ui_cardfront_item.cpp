/*
 * Builds a card face item from its prefab, takes its ownership from the player's themes, and picks
 * one of the template's previews by number.
 */
#include "game/screens/shop/ui_cardfront_item.h"

#include "game/services/player/player_manager.h"
#include "platform/reflection/reflect.h"
#include "platform/templates/template.h"
#include "platform/text/strings.h"

namespace game {

REFLECT(UICardfrontItem) {
    type.Name("Pento.UICardfrontItem");
    type.Base<UICardArtItem>();
    type.Field("cardfronts", &UICardfrontItem::cardfronts_);
}

UICardfrontItem& UICardfrontItem::Create(const ThemeData& data, Node& parent) {
    auto& item = Instantiate("Prefabs/ItemThemeCardfront", &parent).RequireComponent<UICardfrontItem>();
    item.Set(data);
    return item;
}

void UICardfrontItem::Set(const ThemeData& data) {
    SetRow(data, PlayerManager::Instance()->GetUserTheme().ContainCardfront(data.id));
    const std::optional<int> style = ParseInt(data.res);
    // Styles count from 1: res "2" shows cardfronts_[1] and hides the others. A number outside the
    // list hides them all, and a res that does not parse leaves the previews untouched.
    for (int i = 0; style && i < std::ssize(cardfronts_); ++i) cardfronts_[i]->SetActive(i + 1 == *style);
}

}  // namespace game
