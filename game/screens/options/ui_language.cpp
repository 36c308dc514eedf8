/*
 * Builds a row for each supported language and highlights the one that matches currentLanguage_. A
 * tapped row reports back through its callback, which changes just currentLanguage_ and the
 * highlights. OnCloseClick then compares that pending choice with the stored language and calls
 * SetLanguage if they differ.
 */
#include "game/screens/options/ui_language.h"

#include "game/services/localization/i18n_manager.h"
#include "game/services/settings/setting_manager.h"

namespace game {

REFLECT(UILanguage) {
    type.Name("Pento.UILanguage");
    type.Base<UIMyDialog>();
    type.Field("closeBtn", &UILanguage::closeBtn_);
    type.Field("itemParent", &UILanguage::itemParent_);
    type.Field("list", &UILanguage::list_);
    type.Method("OnCloseClick", &UILanguage::OnCloseClick);
}

void UILanguage::OnStart() {
    closeBtn_->onClick.Add(*this, &UILanguage::OnCloseClick);
    SetSafeContentLayout();
    LoadItems();
}

void UILanguage::BeforeShow() {
    // Overwrites a choice that was made earlier but not applied.
    ShowStoredLanguage();
}

void UILanguage::LoadItems() {
    for (const std::string& language : I18NManager::Instance()->GetSuportLanguages()) {
        UILanguageItem& item = UILanguageItem::Create(language, *itemParent_);
        item.selectedCallback = [this](const std::string& chosen) { OnSelectedCallback(chosen); };
        itemDict_[language] = &item;
    }
    ShowStoredLanguage();
}

void UILanguage::ShowStoredLanguage() {
    OnSelectedCallback(SettingManager::Instance()->Language());
    const auto row = itemDict_.find(currentLanguage_);
    // A stored language without a row leaves all rows unselected and the list where it was.
    if (row != itemDict_.end()) list_->CenterOn(row->second->GetNode());
}

void UILanguage::OnSelectedCallback(const std::string& language) {
    currentLanguage_ = language;
    // Sets the state of each row, so the row chosen before loses its mark in the same pass.
    for (const auto& [name, item] : itemDict_) item->SetSelected(name == language);
}

void UILanguage::OnCloseClick() {
    if (currentLanguage_ != SettingManager::Instance()->Language()) {
        I18NManager::Instance()->SetLanguage(currentLanguage_);
    }
    Close(true);
}

}  // namespace game
