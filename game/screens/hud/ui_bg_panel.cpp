/*
 * Gives the background a single tap handler, which asks for the toolbar to be toggled only while
 * the player's setting allows it.
 */
#include "game/screens/hud/ui_bg_panel.h"

#include "game/services/messages/event_manager.h"
#include "game/services/settings/setting_manager.h"
#include "platform/reflection/reflect.h"

namespace game {

REFLECT(UIBgPanel) {
    type.Base<Component>();
    type.Field("bgTapEvent", &UIBgPanel::bgTapEvent_);
}

void UIBgPanel::OnStart() {
    // Cleared first, so that triggers already on the component do not act beside the handler added
    // next.
    bgTapEvent_->ClearTriggers();
    bgTapEvent_->onPointerClick.Add(*this, &UIBgPanel::OnTapBackground);
}

void UIBgPanel::OnTapBackground(const PointerEvent& /*event*/) {
    if (SettingManager::Instance()->ToggleToolbar()) EventManager::PostMessage(MsgType::UI_ShowBottom);
}

}  // namespace game
