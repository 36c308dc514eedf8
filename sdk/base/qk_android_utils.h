#pragma once

#include <string>
#include <string_view>

#include "platform/standins/android/android_bridge.h"
#include "sdk/prelude.h"

/// Calls into the Android side of the app. Off Android they do nothing and answer false.
namespace QK::QKAndroidUtils {

/// Null off Android.
standins::AndroidBridge* QKAndroidUtilsClass();

/// Opens the app's store page, and reports to analytics whether that worked.
void OpenGooglePlayAppDetail(std::string_view packageName);

bool IsPackageInstalled(std::string_view packageName);
bool IsTabletDevice();
bool CheckXiaomiCheckOnlinePreinstallApp(std::string_view pkg);

/// An absent key is empty; `defValue` is the answer only when the preferences cannot be read at all.
std::string GetSharedPreferencesString(std::string_view key, std::string_view defValue);

}  // namespace QK::QKAndroidUtils
