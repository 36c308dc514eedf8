/*
 * Loads the SDK's settings from a JSON asset on first use and hands out the same object
 * afterwards. The reflection table ties names to members, `FromJson` fills a new object, and
 * `Instance` keeps it in a per-run slot. A failed load leaves that slot empty, so callers have to
 * be ready for null.
 */
#include "sdk/startup/qk_sdk_settings.h"

#include <optional>

#include "platform/base/console.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/resources/resources.h"
#include "sdk/base/enum_name.h"
#include "sdk/base/qk_log.h"

namespace QK {

// These strings are the names that reflection knows the members by, odd spellings included.
// Changing one would part it from the assets that already use it, and a new setting needs a line
// here as well as a member.
REFLECT(QKSdkSettings) {
    type.Field("isDebugLogEnable", &QKSdkSettings::isDebugLogEnable);
    type.Field("isInfoLogEnable", &QKSdkSettings::isInfoLogEnable);
    type.Field("isWarringLogEnable", &QKSdkSettings::isWarringLogEnable);
    type.Field("isExceptionLogEnable", &QKSdkSettings::isExceptionLogEnable);
    type.Field("remoteConfigMode", &QKSdkSettings::remoteConfigMode);
    type.Field("assetServer", &QKSdkSettings::assetServer);
    type.Field("attributionTokens", &QKSdkSettings::attributionTokens);
    type.Field("adTestDevice", &QKSdkSettings::adTestDevice);
    type.Field("isLogEnable", &QKSdkSettings::isLogEnable);
    type.Field("isAdmobOpenbidding", &QKSdkSettings::isAdmobOpenbidding);
    type.Field("isForceAdLocalConfig", &QKSdkSettings::isForceAdLocalConfig);
    type.Field("umengAppKey", &QKSdkSettings::umengAppKey);
    type.Field("umengChannel", &QKSdkSettings::umengChannel);
    type.Field("ThinkingEnable", &QKSdkSettings::ThinkingEnable);
    type.Field("ThinkingAppId", &QKSdkSettings::ThinkingAppId);
    type.Field("ThinkingServerUrl", &QKSdkSettings::ThinkingServerUrl);
    type.Field("ThinkingDebug", &QKSdkSettings::ThinkingDebug);
    type.Field("ThinkingEnableLog", &QKSdkSettings::ThinkingEnableLog);
    type.Field("Thinking_AutoTrack_AppStart", &QKSdkSettings::Thinking_AutoTrack_AppStart);
    type.Field("Thinking_AutoTrack_AppEnd", &QKSdkSettings::Thinking_AutoTrack_AppEnd);
    type.Field("Thinking_AutoTrack_AppCrash", &QKSdkSettings::Thinking_AutoTrack_AppCrash);
    type.Field("Thinking_AutoTrack_AppInstall", &QKSdkSettings::Thinking_AutoTrack_AppInstall);
    type.Field("Thinking_AutoTrack_AppSceneLoad", &QKSdkSettings::Thinking_AutoTrack_AppSceneLoad);
    type.Field("Thinking_AutoTrack_AppSceneUnload", &QKSdkSettings::Thinking_AutoTrack_AppSceneUnload);
    type.Field("AppsFlyerEnable", &QKSdkSettings::AppsFlyerEnable);
    type.Field("AppsFlyer_Key", &QKSdkSettings::AppsFlyer_Key);
    type.Field("AppsFlyer_iOS_AppId", &QKSdkSettings::AppsFlyer_iOS_AppId);
    type.Field("Appsflyer_debug", &QKSdkSettings::Appsflyer_debug);
}

const QKSdkSettings* QKSdkSettings::Instance() {
    auto& instance = PerRun<std::optional<QKSdkSettings>>();
    try {
        // Only a filled slot spares the load. After a missing or damaged asset it is still empty,
        // so the next call tries again.
        if (!instance) {
            // Gives "QKSdk/Settings", a path within the resources and without a file extension.
            const auto json = Assets().LoadJson(Format("{0}/{1}", QKSdkSettingsDirResDir, QKSdkSettingsFile));
            if (!json) return nullptr;
            // The object is put into the slot before it is filled, so a throw from `FromJson`
            // leaves it there half read. The handler's reset removes it; otherwise the next call
            // would return it as a good one.
            FromJson(*json, instance.emplace());
        }
        // Points into the slot, so the caller does not own it and must not delete it.
        return &*instance;
    } catch (const std::exception& failure) {
        console::Info(Format("Error getting Settings: {0}", failure.what()));
        instance.reset();
        return nullptr;
    }
}

void QKSdkSettings::LogInfo() const {
    // The arguments go by position, so a new value needs both a placeholder and its place in the
    // list. Keys and tokens are left out of the line, and the mode is written by name.
    kIntegrationLog.Info(
        "Setting, isDebugLogEnable : {0} , isInfoLogEnable : {1} , isWarringLogEnable : {2} , "
        "isExceptionLogEnable : {3} , remoteConfigMode : {4} , isAdmobOpenbidding : {5}",
        isDebugLogEnable, isInfoLogEnable, isWarringLogEnable, isExceptionLogEnable, NameOf(remoteConfigMode),
        isAdmobOpenbidding);
}

}  // namespace QK
