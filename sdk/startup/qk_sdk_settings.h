#pragma once

#include <string>
#include <string_view>

#include "sdk/attribution/qk_adjust_key.h"
#include "sdk/options/remote_config_provider.h"

namespace QK {

/// The build's settings for the SDK, from the asset QKSdk/Settings.
struct QKSdkSettings {
    static constexpr std::string_view QKSdkSettingsDir = "assets/resources/QKSdk";
    static constexpr std::string_view QKSdkSettingsDirResDir = "QKSdk";
    static constexpr std::string_view QKSdkSettingsFile = "Settings";

    static void Describe(TypeBuilder<QKSdkSettings>& type);

    /// Null when the asset is missing or damaged.
    static const QKSdkSettings* Instance();

    void LogInfo() const;
    /// The settings are edited by hand, so there is nothing to write.
    void WriteSettingsToFile() const {}

    bool isDebugLogEnable = true;
    bool isInfoLogEnable = true;
    bool isWarringLogEnable = true;
    bool isExceptionLogEnable = true;
    RemoteMode remoteConfigMode = RemoteMode::VendorRemote;
    /// The scheme and host of the default self-promotion addresses.
    std::string assetServer;
    QKAdjustKey attributionTokens;

    // For adapters and providers that this build does not have.
    std::string adTestDevice;
    bool isLogEnable = false;
    bool isAdmobOpenbidding = false;
    bool isForceAdLocalConfig = false;
    std::string umengAppKey;
    std::string umengChannel;
    bool ThinkingEnable = true;
    std::string ThinkingAppId;
    std::string ThinkingServerUrl;
    bool ThinkingDebug = false;
    bool ThinkingEnableLog = false;
    bool Thinking_AutoTrack_AppStart = true;
    bool Thinking_AutoTrack_AppEnd = true;
    bool Thinking_AutoTrack_AppCrash = true;
    bool Thinking_AutoTrack_AppInstall = true;
    bool Thinking_AutoTrack_AppSceneLoad = true;
    bool Thinking_AutoTrack_AppSceneUnload = true;
    bool AppsFlyerEnable = true;
    std::string AppsFlyer_Key;
    std::string AppsFlyer_iOS_AppId;
    bool Appsflyer_debug = false;
};

}  // namespace QK
