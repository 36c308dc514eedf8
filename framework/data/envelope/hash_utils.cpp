#include "framework/data/envelope/hash_utils.h"

#include "framework/core/io/file.h"
#include "platform/text/digest.h"
#include "platform/text/strings.h"

namespace KDX::HashUtils {

Hasher Create(HashType type) {
    return type == HashType::Md5 ? Md5 : Sha1;
}

std::string ComputeHash(std::string_view bytes, HashType type) {
    return Create(type)(bytes);
}

std::string ComputeHashToString(std::string_view bytes, HashType type) {
    return ToUpper(ToHex(ComputeHash(bytes, type)));
}

std::optional<std::string> ComputeFileHashString(const std::filesystem::path& path, HashType type) {
    const auto bytes = IO::File::ReadAllBytesWithUtf8(path);
    if (!bytes) return std::nullopt;
    return ComputeHashToString(*bytes, type);
}

}  // namespace KDX::HashUtils
