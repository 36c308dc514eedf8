#include "framework/data/objects/stored_forms.h"

#include "framework/core/helpers/json_utils.h"
#include "framework/core/io/file.h"
#include "framework/core/log/log.h"
#include "framework/data/envelope/version.h"
#include "framework/data/settings/app_setting.h"
#include "framework/data/storage/local_data_utils.h"
#include "platform/host/device.h"
#include "platform/host/services.h"

namespace KDX::StoredForms {
namespace {

using BetterAssets::Version;

/// Never add the stored text to this line: beside the JSON it gives the key away.
void LogSave(const std::string& place, const std::string& json) {
    if (AppSetting::Default().SaveDataLog) Log::Info("保存{0} json:{1}", place, json);
}

}  // namespace

void WriteEntry(const Type& type, const std::string& json) {
    const std::string envelope = Version::Encryption(json, AppSetting::Default().EK()).value();
    LogSave(type.FullName(), json);
    LocalDataUtils::SetString(type.FullName(), EncodeBase64(envelope), false);
}

bool HasEntry(const Type& type) {
    return !LocalDataUtils::GetString(type.FullName()).empty();
}

std::optional<std::string> ReadEntry(const Type& type) {
    const std::string envelope = JsonUtils::FromBase64(LocalDataUtils::GetString(type.FullName()));
    return Version::Decryption(envelope, AppSetting::Default().EK());
}

std::filesystem::path ExportPath(const Type& type) {
    return Device().dataFolder / (type.FullName() + ".XLog");
}

void WriteExport(const Type& type, const std::string& json) {
    const std::string path = ExportPath(type);
    try {
        IO::File::Write(path, json);
        LogSave(path, json);
    } catch (...) {
        Log::Error("Export fail:{0} {1}", path, CurrentErrorText());
    }
}

}  // namespace KDX::StoredForms
