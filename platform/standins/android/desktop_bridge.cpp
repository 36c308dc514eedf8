/*
 * Stands in for the Android side on a desktop, answering from the device's locale, the preference
 * store and public fields, and turning requests to open something into an event for the host.
 * Store links and store pages both become web addresses that go through OpenUrl, the one place
 * that raises browserRequested.
 */
#include "platform/standins/android/desktop_bridge.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/console.h"
#include "platform/host/device.h"
#include "platform/host/frame.h"
#include "platform/storage/preference_store.h"
#include "platform/text/strings.h"

namespace platform::standins {
namespace {

constexpr std::string_view kStorePage = "https://play.google.com/store/apps/details";
constexpr std::string_view kStoreLink = "market://details";

// The prefix keeps these values apart from the other entries of the same store, such as the
// consent status.
std::string SharedKey(std::string_view key) {
    return fmt::format("shared_prefs/{}", key);
}

bool IsWebAddress(std::string_view url) {
    const std::string lower = ToLower(url);
    return lower.starts_with("https://") || lower.starts_with("http://");
}

}  // namespace

AndroidBridge& AndroidBridge::StandIn() {
    return PerRun<DesktopBridge>();
}

void DesktopBridge::MoveTaskToBack() {
    RequestMinimize();
}

// True means that browserRequested was raised, not that a browser opened. For a store link only
// the prefix is replaced, so its query survives, and the second call finds a web address and ends
// there.
bool DesktopBridge::OpenUrl(std::string_view url) {
    if (failing) return false;
    if (url.starts_with(kStoreLink)) return OpenUrl(fmt::format("{}{}", kStorePage, url.substr(kStoreLink.size())));

    // Addresses come from servers, and the desktop's opener would as gladly launch a local file.
    if (!IsWebAddress(url)) {
        console::Warning(fmt::format("Not a web address: {}", url));
        return false;
    }
    browserRequested.Raise(std::string(url));
    return true;
}

bool DesktopBridge::OpenStorePage(std::string_view packageName) {
    return OpenUrl(fmt::format("{}?id={}", kStorePage, packageName));
}

std::vector<std::string> DesktopBridge::InstalledPackages() const {
    return {installedPackages.begin(), installedPackages.end()};
}

bool DesktopBridge::IsPackageInstalled(std::string_view packageName) const {
    return installedPackages.contains(packageName);
}

std::string DesktopBridge::Country() const {
    const std::vector<std::string> subtags = Split(Device().locale, '-');
    // The language comes first and may have two letters too, so the search starts after it:
    // zh-Hant-TW passes over Hant and gives TW, while es-419 gives an empty text.
    const auto region = std::find_if(subtags.begin() + 1, subtags.end(), [](const std::string& subtag) {
        return subtag.size() == 2 && std::isalpha(static_cast<unsigned char>(subtag.front()));
    });
    return region == subtags.end() ? std::string() : *region;
}

std::string DesktopBridge::SharedPreference(std::string_view key) const {
    if (failing) throw std::runtime_error("the shared preferences are out of reach");
    return Prefs().GetString(SharedKey(key));
}

// Does not flush the store; a caller that needs the value on disk does so itself, as
// LocalConsentService::Store does.
void DesktopBridge::SetSharedPreference(std::string_view key, std::string_view value) {
    Prefs().SetString(SharedKey(key), value);
}

}  // namespace platform::standins
