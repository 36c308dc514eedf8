/*
 * Holds the developer flags in memory and stores some of them in `QKPrefs` under prefixed names.
 * `Init` reads the stored flags, and `Save` applies the changes it is given and then tells
 * listeners.
 */
#include "game/services/settings/gm_setting.h"

#include "game/services/messages/event_manager.h"
#include "platform/host/device.h"
#include "platform/text/strings.h"
#include "sdk/base/qk_prefs.h"

namespace game {
namespace {

std::string KeyOf(GMSetting::Type type) {
    // Indexed by the value of `Type`, so the names must stay in the order of the enumerators.
    // `GMEnable` gives "setting_GMEnable".
    constexpr const char* kNames[] = {"GMEnable",      "GMPopRateLevel", "GMAutoPopMagic",  "GMGameButtomsEnable",
                                      "GMLoginReward", "GMGameGuid",     "GMGameFightGuid", "DebugNotifcation"};
    return std::string("setting_") + kNames[static_cast<int>(type)];
}

struct KnownInstance {
    Handle<GMSetting> setting;
};

}  // namespace

REFLECT(GMSetting) {
    type.Name("Pento.GMSetting");
    type.Base<Component>();
}

bool GMSetting::GetBool(Type type, bool fallback) {
    return QKPrefs::GetBool(KeyOf(type), fallback);
}

int GMSetting::GetInt(Type type, int fallback) {
    return QKPrefs::GetInt(KeyOf(type), fallback);
}

void GMSetting::SetBool(Type type, bool value) {
    QKPrefs::SetBool(KeyOf(type), value);
}

void GMSetting::SetInt(Type type, int value) {
    QKPrefs::SetInt(KeyOf(type), value);
}

bool GMSetting::IsGMEnabled() {
    Handle<GMSetting>& known = PerRun<KnownInstance>().setting;
    // Looks the instance up when the kept handle is empty, as it is at the first call.
    if (!known) known = Instance();
    return known->GMEnable;
}

bool GMSetting::GMEnableDefaultValue() {
    return !Contains(Device().assetFolder.string(), "splitcompat");
}

void GMSetting::Init() {
    // A flag that was never stored reads as off; `GMEnableDefaultValue` is not consulted here.
    GMEnable = GetBool(Type::GMEnable, false);
    DebugNotifcation = GetBool(Type::DebugNotifcation, false);
}

void GMSetting::Save(const Changes& changes) {
    // An empty optional leaves the flag and its stored value alone, while one that holds false
    // switches it off.
    if (changes.GMEnable) {
        GMEnable = *changes.GMEnable;
        SetBool(Type::GMEnable, GMEnable);
    }
    if (changes.DebugNotifcation) {
        DebugNotifcation = *changes.DebugNotifcation;
        SetBool(Type::DebugNotifcation, DebugNotifcation);
    }
    AutoRun = changes.AutoRun.value_or(AutoRun);
    // Posted last, so that listeners find the new values in place.
    EventManager::PostMessage(MsgType::UI_GMSettingChanged);
}

}  // namespace game
