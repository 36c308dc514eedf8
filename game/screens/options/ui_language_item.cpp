/*
 * Creates a language row from its template, fills in its texts, and passes a click on to whoever
 * set selectedCallback. The row does not mark itself as selected; its owner does that through
 * SetSelected.
 */
#include "game/screens/options/ui_language_item.h"

#include "game/services/localization/i18n_manager.h"
#include "platform/reflection/reflect.h"
#include "platform/templates/template.h"

namespace game {

REFLECT(UILanguageItem) {
    type.Name("Pento.UILanguageItem");
    type.Base<Component>();
    type.Field("titleText", &UILanguageItem::titleText_);
    type.Field("selectedGo", &UILanguageItem::selectedGo_);
    type.Field("button", &UILanguageItem::button_);
}

UILanguageItem& UILanguageItem::Create(std::string language, Node& parent) {
    auto& item = Instantiate("Prefabs/UILanguageItem", &parent).RequireComponent<UILanguageItem>();
    item.GetNode().SetName(language);
    // A language without a description gets an empty title.
    item.titleText_->SetText(I18NManager::Instance()->GetSuportLanguageDesc(language).value_or(""));
    // Moved last, because the two lines above still read the parameter.
    item.language_ = std::move(language);
    return item;
}

void UILanguageItem::OnStart() {
    button_->onClick.Add(*this, &UILanguageItem::OnClick);
}

void UILanguageItem::OnClick() {
    if (selectedCallback) selectedCallback(language_);
}

}  // namespace game
