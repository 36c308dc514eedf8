#include "framework/data/envelope/data_key.h"

#include "framework/data/settings/app_setting.h"
#include "platform/text/digest.h"
#include "platform/text/utf8.h"

namespace KDX {

std::string DeriveDataKey(std::string_view seed, std::span<const std::uint8_t> salt) {
    // Both count as text, so whatever is not UTF-8 in them becomes the replacement character.
    return Sha1(RepairUtf8(seed) + RepairUtf8(std::string(salt.begin(), salt.end()))).substr(0, AppSetting::EKSize);
}

}  // namespace KDX
