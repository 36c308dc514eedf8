#pragma once

#include <set>
#include <string>

#include "platform/base/event.h"
#include "platform/standins/android/android_bridge.h"

namespace platform::standins {

/// The bridge on a desktop. The background is the minimised window, and the host passes addresses on to the browser.
class DesktopBridge final : public AndroidBridge {
public:
    /// Always a web address, to be handed to the browser as one argument.
    Event<const std::string&> browserRequested;

    std::set<std::string, std::less<>> installedPackages;
    bool isTablet = false;
    /// Nothing opens, and reading a shared preference throws.
    bool failing = false;

    void MoveTaskToBack() override;
    bool OpenUrl(std::string_view url) override;
    bool OpenStorePage(std::string_view packageName) override;
    std::vector<std::string> InstalledPackages() const override;
    bool IsPackageInstalled(std::string_view packageName) const override;
    bool IsPreinstalled(std::string_view /*packageName*/) const override { return false; }
    bool IsTablet() const override { return isTablet; }
    std::string Country() const override;
    std::string SharedPreference(std::string_view key) const override;

    void SetSharedPreference(std::string_view key, std::string_view value);
};

}  // namespace platform::standins
