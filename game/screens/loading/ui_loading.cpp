/*
 * Raises the loading cover over its siblings and gives the ad manager a function that describes
 * the reminder.
 */
#include "game/screens/loading/ui_loading.h"

#include "game/services/ads/game_notification.h"
#include "game/services/settings/setting_manager.h"
#include "platform/reflection/reflect.h"
#include "sdk/startup/ad_logic_manager.h"

namespace game {
namespace {

QK::QKNotificationSetting CurrentReminderSetting() {
    const bool on = SettingManager::Instance()->Notification();
    kLog.Debug("ntfEnable : {0}", on);
    return {.on = on, .nofictionText = GameNotification::GetRandomTranslatedMesg().text};
}

}  // namespace

REFLECT(UILoading) {
    type.Base<Component>();
}

void UILoading::Init() {
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
    // The function itself is passed, not its result, so each call reads the setting and picks a
    // text afresh.
    QK::AdLogicManager::Instance()->InitNotification(false, CurrentReminderSetting);
}

}  // namespace game
