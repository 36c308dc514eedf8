#pragma once

#include <memory>
#include <string_view>

#include "sdk/base/qk_android_utils.h"

namespace QK {

class PlatformUtilsAbstract {
public:
    virtual ~PlatformUtilsAbstract() = default;
    virtual bool IsPackageInstalled(std::string_view packageName) const = 0;
};

class QKAndroidPlatformUtils final : public PlatformUtilsAbstract {
public:
    bool IsPackageInstalled(std::string_view packageName) const override {
        return QKAndroidUtils::IsPackageInstalled(packageName);
    }
};

namespace PackageInstalledUtils {

/// Until this is called, only the app itself counts as installed.
void Init(std::unique_ptr<PlatformUtilsAbstract> platform);

/// A package that was found once stays installed for the run.
bool IsInstalled(std::string_view packageName);

}  // namespace PackageInstalledUtils
}  // namespace QK
