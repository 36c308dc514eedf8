#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/data/settings/app_setting.h"

namespace KDX::XOR {

/// Each byte XORed with the key, which repeats. None unless the key has 16 bytes.
inline std::optional<std::string> XOREncrypt(std::string data, std::string_view key) {
    if (key.size() != AppSetting::EKSize) return std::nullopt;
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % AppSetting::EKSize]);
    return data;
}

inline std::optional<std::string> XORDecrypt(std::string data, std::string_view key) {
    return XOREncrypt(std::move(data), key);
}

}  // namespace KDX::XOR
