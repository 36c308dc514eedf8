/*
 * Shows the star balance, the price and a picture of the item, and runs buySuccessCallback if the
 * player agrees. SetData must come before the opening, because BeforeShow reads the stored style
 * and row.
 */
#include "game/screens/shop/ui_buy_theme_tip.h"

#include "game/services/localization/local_numbers.h"
#include "game/services/player/player_manager.h"
#include "game/services/tools/resources_tools.h"
#include "platform/reflection/reflect.h"
#include "platform/ui/graphics/image.h"

namespace game {

REFLECT(UIBuyThemeTip) {
    type.Base<UIMyDialog>();
    type.Field("styleGos", &UIBuyThemeTip::styleGos_);
    type.Field("coinText", &UIBuyThemeTip::coinText_);
    type.Field("priceText", &UIBuyThemeTip::priceText_);
    type.Field("buyButton", &UIBuyThemeTip::buyButton_);
    type.Field("closeButton", &UIBuyThemeTip::closeButton_);
}

void UIBuyThemeTip::SetData(ThemeData::Style style, ThemeData data) {
    themeStyle_ = style;
    themeData_ = std::move(data);
}

void UIBuyThemeTip::OnStart() {
    buyButton_->onClick.Add(*this, &UIBuyThemeTip::OnBuyThemeClick);
    closeButton_->onClick.Add(*this, &UIBuyThemeTip::Dismiss);
}

void UIBuyThemeTip::BeforeShow() {
    coinText_->SetText(NumberText(PlayerManager::Instance()->Star()));
    priceText_->SetText(NumberText(themeData_.star));

    const bool isBackground = themeStyle_ == ThemeData::Style::Theme;
    // Element 0 is the layout for backgrounds and element 1 the one for card backs. A style other
    // than Theme counts as a card back, Undefine included.
    styleGos_[0]->SetActive(isBackground);
    styleGos_[1]->SetActive(!isBackground);
    const Handle picture = styleGos_[isBackground ? 0 : 1]->Find("ImgThemeBackdrop");
    // A background's picture has its own resource name: res "sea" loads "sea_t", while a card back
    // loads res as it stands.
    picture->RequireComponent<Image>().SetSprite(isBackground ? ResourcesTools::LoadThemeStyle(themeData_.res + "_t")
                                                              : ResourcesTools::LoadCardBackStyle(themeData_.res));
    SetSafeContentLayout();
}

void UIBuyThemeTip::OnBuyThemeClick() {
    // A second tap while the window is closing must not buy again.
    if (IsClosing()) return;
    if (buySuccessCallback) buySuccessCallback();
    Close(true);
}

}  // namespace game
