#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/standins/service.h"

namespace platform::standins {

/// What the app asks of its activity and of its own Android-side code.
class AndroidBridge {
public:
    static AndroidBridge& StandIn();
    virtual ~AndroidBridge() = default;

    virtual void MoveTaskToBack() = 0;

    /// Each answers whether anything was opened.
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual bool OpenStorePage(std::string_view packageName) = 0;

    virtual std::vector<std::string> InstalledPackages() const = 0;
    virtual bool IsPackageInstalled(std::string_view packageName) const = 0;
    virtual bool IsPreinstalled(std::string_view packageName) const = 0;
    virtual bool IsTablet() const = 0;

    /// The two letters of the locale's country; empty when it has none.
    virtual std::string Country() const = 0;

    /// The default shared preferences, where other libraries leave values. An absent key is empty. May throw.
    virtual std::string SharedPreference(std::string_view key) const = 0;
};

}  // namespace platform::standins
