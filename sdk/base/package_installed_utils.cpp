/*
 * Answers whether a package is installed by asking the platform object given to Init, and
 * remembers the packages found for the rest of the run.
 */
#include "sdk/base/package_installed_utils.h"

#include <set>
#include <string>

#include "platform/host/device.h"
#include "sdk/base/qk_log.h"

namespace QK::PackageInstalledUtils {
namespace {

struct State {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> allInstalledPackages;
    std::unique_ptr<PlatformUtilsAbstract> platformUtils;
};

}  // namespace

void Init(std::unique_ptr<PlatformUtilsAbstract> platform) {
    PerRun<State>().platformUtils = std::move(platform);
}

bool IsInstalled(std::string_view packageName) {
    State& state = PerRun<State>();
    if (packageName == Device().appId || state.allInstalledPackages.contains(packageName)) return true;

    // A negative answer is not remembered, so an app that is installed during the run is found at
    // the next question.
    if (!state.platformUtils || !state.platformUtils->IsPackageInstalled(packageName)) {
        kLog.Debug("Not Installed : {0}", packageName);
        return false;
    }
    state.allInstalledPackages.emplace(packageName);
    kLog.Debug("Is Installed : {0}", packageName);
    return true;
}

}  // namespace QK::PackageInstalledUtils
