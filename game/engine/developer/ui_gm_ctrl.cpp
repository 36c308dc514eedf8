/*
 * Posts a settings message when its button is clicked, and on each update shows the button only
 * while developer mode is on and the panel is closed.
 */
#include "game/engine/developer/ui_gm_ctrl.h"

#include "game/services/messages/event_manager.h"
#include "game/services/settings/gm_setting.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"

namespace game {

REFLECT(UIGmCtrl) {
    type.Base<Component>();
    type.Field("btn", &UIGmCtrl::btn_);
    type.Field("panel", &UIGmCtrl::panel_);
}

void UIGmCtrl::OnStart() {
    btn_->onClick.Add(*this, [this] { EventManager::PostMessageData(MsgType::UI_GMSettingChanged, Handle(this)); });
}

void UIGmCtrl::OnUpdate() {
    const bool isShown = GMSetting::IsGMEnabled() && !panel_->IsActive();
    btn_->GetNode().SetActive(isShown);
    // Later siblings lie on top, so the place is claimed again on each update.
    if (isShown) GetNode().SetAsLastSibling();
}

}  // namespace game
