#include "framework/data/loading/dres_files.h"

#include "framework/core/io/file.h"
#include "framework/data/envelope/version.h"
#include "framework/data/settings/app_setting.h"
#include "platform/host/device.h"
#include "platform/host/services.h"
#include "platform/resources/resources.h"
#include "platform/text/format.h"

namespace KDX::DresFiles {

std::filesystem::path ShippedFolder() {
    return Device().assetFolder / AppSetting::Patch2PlayerDirName / "";
}

bool HasShippedFolder() {
    return !Assets().Files().List(AppSetting::Patch2PlayerDirName).empty();
}

std::filesystem::path PatchFolder() {
    return Device().dataFolder / AppSetting::Patch2PlayerDirName / "";
}

std::optional<std::string> Read(std::string_view name) {
    const std::string file = BetterAssets::Version::GetFileName(name);
    if (auto patched = IO::File::ReadAllBytesWithUtf8(PatchFolder() / file)) return patched;
    return Assets().Files().ReadFile(Format("{0}/{1}", AppSetting::Patch2PlayerDirName, file));
}

}  // namespace KDX::DresFiles
