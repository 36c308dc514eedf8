/*
 * Hides its button at the start, lets a data message show or hide it from then on, and turns a tap
 * into the message that starts the completion.
 */
#include "game/screens/hud/ui_auto_complete.h"

#include "game/services/messages/event_manager.h"
#include "game/services/settings/gm_setting.h"
#include "platform/reflection/reflect.h"

namespace game {

REFLECT(UIAutoComplete) {
    type.Base<Component>();
    type.Field("autoButton", &UIAutoComplete::autoButton_);
}

void UIAutoComplete::OnStart() {
    GetNode().SetActive(false);
    autoButton_->onClick.Add(*this, &UIAutoComplete::StartAuto);
    EventManager::AddDataListener(MsgType::Game_CanAutoComplete, *this, &UIAutoComplete::OnCanAutoComplete);
}

void UIAutoComplete::OnCanAutoComplete(bool can) {
    kLog.Debug("auto : {0}", can);
    // With the automatic run switched on, a true message changes nothing here, while a false one
    // still gets past this test and hides the button.
    if (can && GMSetting::Instance()->AutoRun) return;
    GetNode().SetActive(can);
}

void UIAutoComplete::StartAuto() {
    QKLog::Debug("StartAutoComplete!");
    EventManager::PostMessage(MsgType::Game_StartComplete);
    GetNode().SetActive(false);
}

}  // namespace game
