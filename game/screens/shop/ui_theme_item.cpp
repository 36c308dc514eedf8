/*
 * Fills one cell of the theme grid from a theme record and the player's ownership data, and passes
 * clicks on by theme id. Create instantiates the prefab and calls Set at once. Set can run again
 * for another theme, but it leaves the selection mark alone, which changes only through
 * SetSelected.
 */
#include "game/screens/shop/ui_theme_item.h"

#include "game/services/localization/local_numbers.h"
#include "game/services/player/player_manager.h"
#include "game/services/tools/resources_tools.h"
#include "platform/reflection/reflect.h"

namespace game {

REFLECT(UIThemeItem) {
    type.Name("Pento.UIThemeItem");
    type.Base<Component>();
    type.Field("selectedGo", &UIThemeItem::selectedGo_);
    type.Field("lockDealGo", &UIThemeItem::lockDealGo_);
    type.Field("lockStarGo", &UIThemeItem::lockStarGo_);
    type.Field("newTipGo", &UIThemeItem::newTipGo_);
    type.Field("textStarCost", &UIThemeItem::textStarCost_);
    type.Field("button", &UIThemeItem::button_);
    type.Field("bgImage", &UIThemeItem::bgImage_);
}

UIThemeItem& UIThemeItem::Create(const ThemeData& theme, Node& parent) {
    auto& item = Instantiate("Prefabs/UIThemeItem", &parent).RequireComponent<UIThemeItem>();
    item.Set(theme);
    return item;
}

void UIThemeItem::OnStart() {
    button_->onClick.Add(*this, &UIThemeItem::OnItemClick);
}

void UIThemeItem::Set(const ThemeData& theme) {
    themeId_ = theme.id;
    bgImage_->SetSprite(ResourcesTools::LoadThemeStyle(theme.res + "_t"));

    const UserTheme& owned = PlayerManager::Instance()->GetUserTheme();
    const bool isOwned = owned.ContainTheme(theme.id);
    SetNewTip(isOwned && owned.IsNewTheme(theme.id));
    // At most one lock shows, since isLock holds a single value; an owned theme shows neither.
    lockDealGo_->SetActive(!isOwned && theme.isLock == ThemeData::Unlock::GameWin);
    lockStarGo_->SetActive(!isOwned && theme.isLock == ThemeData::Unlock::Star);
    textStarCost_->SetText(NumberText(theme.star));
}

// Changes only the display. The next Set works the marks out afresh from the player's data.
void UIThemeItem::UnLock() {
    lockDealGo_->SetActive(false);
    lockStarGo_->SetActive(false);
    SetNewTip(true);
}

void UIThemeItem::OnItemClick() {
    // The mark goes even when no callback is set.
    SetNewTip(false);
    if (selectedCallback) selectedCallback(themeId_);
}

}  // namespace game
