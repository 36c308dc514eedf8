/*
 * Registers the content node that a window's template may name, and fits it with a safe-area
 * component on request, doing nothing for a window that names none.
 */
#include "game/screens/hub/ui_my_dialog.h"

#include "platform/ui/canvas/safe_area.h"

namespace game {

REFLECT(UIMyDialog) {
    type.Base<UIDialog>();
    type.Field("safeRectTrans", &UIMyDialog::safeRectTrans_);
}

void UIMyDialog::SetSafeContentLayout() {
    if (safeRectTrans_) safeRectTrans_->GetOrAddComponent<SafeArea>();
}

}  // namespace game
