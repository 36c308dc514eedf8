#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace KDX {

enum class HashType { Md5, SHA1 };

namespace HashUtils {

/// Maps bytes to their digest.
using Hasher = std::string (*)(std::string_view bytes);

Hasher Create(HashType type);
std::string ComputeHash(std::string_view bytes, HashType type);
/// Upper-case hexadecimal.
std::string ComputeHashToString(std::string_view bytes, HashType type);
/// None for a file that does not exist.
std::optional<std::string> ComputeFileHashString(const std::filesystem::path& path, HashType type);

}  // namespace HashUtils
}  // namespace KDX
