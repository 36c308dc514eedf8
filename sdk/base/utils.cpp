/*
 * Answers questions about the device and its country, builds file addresses and passes a few
 * actions on to Android. `GetCountry` and `SentToBack` fetch a bridge that may be null, and then
 * return an empty string or do nothing. `OpenUrl` asks for the service directly and has no such
 * case.
 */
#include "sdk/base/utils.h"

#include <algorithm>
#include <array>

#include "platform/host/device.h"
#include "platform/resources/resources.h"
#include "platform/standins/android/android_bridge.h"
#include "sdk/base/qk_android_utils.h"
#include "sdk/base/qk_log.h"

namespace QK::Utils {
namespace {

// The US, GB and the 27 member states of the EU. The comparison is exact, so an entry has to be in
// capitals to match a code in capitals.
constexpr auto kCountryCodes = std::to_array<std::string_view>(
    {"US", "GB", "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU",
     "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE"});

}  // namespace

std::string GetDataPath() {
    return (IsEngineEditor() ? "file://" : "") + Device().dataFolder.string();
}

std::string UriForStreamingAssets(std::string_view path) {
    const std::string name = Format("StreamingAssets/{0}", path);
    // A file that the lookup does not find still gets an address, under the asset folder, so a
    // result does not prove that the file exists.
    const std::filesystem::path file = Assets().Files().FindFile(name).value_or(Device().assetFolder / name);
    return "file://" + std::filesystem::absolute(file).string();
}

bool IsEngineEditor() {
    return Device().system == OperatingSystem::Editor;
}

bool IsTabletDevice() {
    return QKAndroidUtils::IsTabletDevice();
}

bool IsScreenPortrait() {
    // A square screen counts as portrait.
    return Device().screen.Size().y >= Device().screen.Size().x;
}

std::string GetCountry() {
    const standins::AndroidBridge* const bridge = QKAndroidUtils::QKAndroidUtilsClass();
    return bridge ? bridge->Country() : std::string();
}

bool IsAdRestrictArea() {
    const std::string country = GetCountry();
    // An unknown country is an empty string, which is not in the list and so counts as
    // unrestricted.
    const bool restricted = std::ranges::find(kCountryCodes, country) != kCountryCodes.end();
    kLog.Debug("AdSdk Utils, countryCode: {0}, IsAdRestrictArea: {1}", country, restricted);
    return restricted;
}

void SentToBack() {
    if (standins::AndroidBridge* const bridge = QKAndroidUtils::QKAndroidUtilsClass()) bridge->MoveTaskToBack();
}

void OpenUrl(std::string_view url) {
    standins::Service<standins::AndroidBridge>().OpenUrl(url);
}

}  // namespace QK::Utils
