/*
 * Forwards questions and commands to the Android bridge. QKAndroidUtilsClass is the single place
 * that tests the platform; the other functions take its result and treat null as "do nothing",
 * false or the caller's default.
 */
#include "sdk/base/qk_android_utils.h"

#include "platform/host/device.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/base/qk_log.h"

namespace QK::QKAndroidUtils {

using standins::AndroidBridge;

AndroidBridge* QKAndroidUtilsClass() {
    return Device().system == OperatingSystem::Android ? &standins::Service<AndroidBridge>() : nullptr;
}

void OpenGooglePlayAppDetail(std::string_view packageName) {
    // Tested before the platform, so an empty name is logged as an error off Android as well.
    if (packageName.empty()) {
        QKLog::Error("OpenGooglePlayAppDetail error! packageName IsNullOrEmpty!");
        return;
    }
    AndroidBridge* const bridge = QKAndroidUtilsClass();
    if (!bridge) return;
    const bool opened = bridge->OpenStorePage(packageName);
    // Sent for failures too, with 1 for opened and 0 for not opened. Off Android the function has
    // already returned, so nothing is counted.
    AnalyticsManager::Instance()->OnEvent("OpenGooglePlayAppDetail", opened ? 1.0F : 0.0F);
}

bool IsPackageInstalled(std::string_view packageName) {
    const AndroidBridge* const bridge = QKAndroidUtilsClass();
    // The null test comes first and short-circuits, so the bridge is used only where there is one.
    return bridge && bridge->IsPackageInstalled(packageName);
}

bool IsTabletDevice() {
    const AndroidBridge* const bridge = QKAndroidUtilsClass();
    return bridge && bridge->IsTablet();
}

bool CheckXiaomiCheckOnlinePreinstallApp(std::string_view pkg) {
    const AndroidBridge* const bridge = QKAndroidUtilsClass();
    if (!bridge) return false;
    const bool preinstalled = bridge->IsPreinstalled(pkg);
    kLog.Debug("CheckXiaomiCheckOnlinePreinstallApp: {0}", pkg);
    kLog.Debug("CheckXiaomiCheckOnlinePreinstallApp result: {0}", preinstalled);
    return preinstalled;
}

std::string GetSharedPreferencesString(std::string_view key, std::string_view defValue) {
    try {
        // Off Android the condition fails without an exception and control reaches the default
        // below, with no error line.
        if (const AndroidBridge* const bridge = QKAndroidUtilsClass()) return bridge->SharedPreference(key);
    } catch (const std::exception& failure) {
        kLog.Error("GetSharedPreferencesString: {0}", failure.what());
    }
    return std::string(defValue);
}

}  // namespace QK::QKAndroidUtils
