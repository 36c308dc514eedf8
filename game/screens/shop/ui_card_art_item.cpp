/*
 * Keeps a copy of one shop row and shows its price, lock and selection. A tap only reports the
 * row's id through selectedCallback; the receiver decides whether the item becomes selected.
 */
#include "game/screens/shop/ui_card_art_item.h"

#include "game/services/localization/local_numbers.h"
#include "platform/reflection/reflect.h"

namespace game {

REFLECT(UICardArtItem) {
    type.Base<Component>();
    type.Field("selectedGo", &UICardArtItem::selectedGo_);
    type.Field("button", &UICardArtItem::button_);
    type.Field("lockGo", &UICardArtItem::lockGo_);
    type.Field("priceText", &UICardArtItem::priceText_);
}

void UICardArtItem::OnStart() {
    button_->onClick.Add(*this, &UICardArtItem::OnItemClick);
}

void UICardArtItem::SetRow(const ThemeData& data, bool isOwned) {
    data_ = data;
    // A Free row shows no lock even if it is not recorded as owned.
    lockGo_->SetActive(data.isLock != ThemeData::Unlock::Free && !isOwned);
    priceText_->SetText(NumberText(data.star));
}

void UICardArtItem::UnLock() const {
    // Activates the whole item too, so unlocking also reveals one that was hidden.
    GetNode().SetActive(true);
    lockGo_->SetActive(false);
}

void UICardArtItem::OnItemClick() const {
    if (selectedCallback) selectedCallback(data_.id);
}

}  // namespace game
