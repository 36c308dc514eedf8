/*
 * Shows one theme's background in a dialog and, on request, makes that theme the current one.
 * SetTheme keeps the record for the apply button, while the close and next buttons both dismiss
 * without applying.
 */
#include "game/screens/shop/ui_theme_new.h"

#include "game/services/themes/theme_manager.h"
#include "game/services/tools/resources_tools.h"
#include "platform/reflection/reflect.h"

namespace game {

REFLECT(UIThemeNew) {
    type.Name("Pento.UIThemeNew");
    type.Base<UIMyDialog>();
    type.Field("bgImage", &UIThemeNew::bgImage_);
    type.Field("closeBtn", &UIThemeNew::closeBtn_);
    type.Field("nextBtn", &UIThemeNew::nextBtn_);
    type.Field("applyBtn", &UIThemeNew::applyBtn_);
}

void UIThemeNew::SetTheme(const ThemeData& theme) {
    themeData_ = theme;
    bgImage_->SetSprite(ResourcesTools::LoadBackground(theme.res));
}

void UIThemeNew::OnStart() {
    closeBtn_->onClick.Add(*this, &UIThemeNew::BtnClose);
    nextBtn_->onClick.Add(*this, &UIThemeNew::BtnClose);
    applyBtn_->onClick.Add(*this, &UIThemeNew::BtnApply);
}

void UIThemeNew::BtnApply() {
    // Without an earlier SetTheme there is nothing to apply, and the dialog just closes.
    if (themeData_) ThemeManager::Instance()->SetTheme(themeData_->id);
    Dismiss();
}

}  // namespace game
