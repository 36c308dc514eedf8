#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes travel in strings. MD5 and SHA-1 are here to name files and notice damage; they stop no attacker.
namespace platform {

/// 16 bytes.
std::string Md5(std::string_view bytes);

/// 20 bytes.
std::string Sha1(std::string_view bytes);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

inline std::string Md5Hex(std::string_view bytes) {
    return ToHex(Md5(bytes));
}

inline std::string Sha1Hex(std::string_view bytes) {
    return ToHex(Sha1(bytes));
}

/// Padded, on one line.
std::string EncodeBase64(std::string_view bytes);

/// Skips white space; none for anything else that is not padded Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace platform
