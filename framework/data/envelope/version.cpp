#include "framework/data/envelope/version.h"

#include "framework/core/helpers/json_utils.h"
#include "framework/data/envelope/xor.h"
#include "framework/data/settings/app_setting.h"
#include "platform/text/digest.h"

namespace KDX::BetterAssets {

void Version::VF::Describe(TypeBuilder<VF>& type) {
    type.Field("F", &VF::F);
    type.Field("H", &VF::H);
}

REFLECT(Version) {
    type.Name("KDX.Engine.BetterAssets.Version");
    type.Field("BuildCode", &Version::BuildCode);
    type.Field("Files", &Version::Files);
}

std::string Version::GetFileName(std::string_view fileName) {
    return Md5Hex(fileName.substr(fileName.find_last_of("/\\") + 1));
}

std::optional<std::string> Version::Encryption(std::string inBytes, std::string_view key) {
    if (IsEncryptionFileData(inBytes)) return inBytes;
    auto envelope = XOR::XOREncrypt(std::move(inBytes), key);
    if (envelope) envelope->insert(0, EncryptionFlag);
    return envelope;
}

std::optional<std::string> Version::Decryption(std::string_view inBytes, std::string_view key) {
    if (!IsEncryptionFileData(inBytes)) return std::nullopt;
    return XOR::XORDecrypt(std::string(inBytes.substr(EncryptionFlag.size())), key);
}

std::string Version::Unwrap(std::string bytes) {
    if (!IsEncryptionFileData(bytes)) return bytes;
    return Decryption(bytes, AppSetting::Default().EK()).value();
}

std::string Version::ToJsonBytes() const {
    return Encryption(JsonUtils::SerializeToUTF8Bytes(*this), AppSetting::Default().EK()).value();
}

Version Version::FromJsonBytes(std::string bytes) {
    Version version;
    JsonUtils::Populate(version, ParseJson(Unwrap(std::move(bytes))));
    return version;
}

}  // namespace KDX::BetterAssets
