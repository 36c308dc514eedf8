/*
 * Wires both buttons to the same Dismiss, so the play button closes the dialog just as the close
 * button does.
 */
#include "game/screens/shop/ui_theme_tip.h"

#include "platform/reflection/reflect.h"

namespace game {

REFLECT(UIThemeTip) {
    type.Name("Pento.UIThemeTip");
    type.Base<UIMyDialog>();
    type.Field("closeBtn", &UIThemeTip::closeBtn_);
    type.Field("playBtn", &UIThemeTip::playBtn_);
}

void UIThemeTip::OnStart() {
    closeBtn_->onClick.Add(*this, &UIThemeTip::Dismiss);
    playBtn_->onClick.Add(*this, &UIThemeTip::Dismiss);
}

}  // namespace game
