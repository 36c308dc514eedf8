/*
 * Offers stateless helpers for numbers, URLs, hashes and files, mostly as thin layers over the
 * platform and the standard library. Number parsing falls back to the caller's default, whereas
 * creating, deleting and copying files report failure by throwing.
 */
#include "sdk/base/ad_utils.h"

#include <charconv>
#include <stdexcept>

#include "platform/base/random.h"
#include "platform/host/services.h"
#include "platform/resources/files.h"
#include "platform/text/digest.h"
#include "platform/text/strings.h"

namespace QK::AdUtils {

int GetRandomInt(int max) {
    return Rng().Next(max);
}

int ParserInt(std::string_view text, int defVal) {
    return ParseInt(text).value_or(defVal);
}

double ParserDouble(std::string_view text, int defVal) {
    return ParseDouble(text).value_or(defVal);
}

std::vector<std::string> SplitStr(std::string_view str) {
    return str.empty() ? std::vector<std::string>() : Split(str, ',');
}

std::string GetUrlParameter(std::string_view url, std::string_view parameterKey) {
    // The fragment goes first, so a "?" or "&" behind the "#" is not taken for part of the query.
    // From "a?x=1&x=2#x=3" the value of x is "2".
    url = url.substr(0, url.find('#'));
    const std::size_t query = url.find('?');
    if (query == std::string_view::npos) return {};

    std::string value;
    for (const std::string& parameter : Split(url.substr(query + 1), '&')) {
        const std::vector<std::string> pieces = Split(parameter, '=');
        // A parameter without "=" or with more than one, such as "x=a=b", is passed over. The loop
        // does not stop at a match, so a later one replaces it.
        if (pieces.size() == 2 && pieces[0] == parameterKey) value = pieces[1];
    }
    return value;
}

std::string UnescapeUrl(std::string_view url) {
    constexpr int kHexadecimal = 16;
    std::string text;
    for (std::size_t i = 0; i < url.size(); ++i) {
        // At the last character i + 1 equals the size, which substr permits; the view is then
        // empty and the length test below fails.
        const std::string_view digits = url.substr(i + 1, 2);
        unsigned char code = 0;
        // Both characters must be hexadecimal digits. "a%20b%4" becomes "a b%4", and "+" is kept
        // as it is. Decoding goes byte by byte, so a multi-byte UTF-8 character is put together
        // from several codes.
        if (url[i] == '%' && digits.size() == 2 &&
            std::from_chars(digits.begin(), digits.end(), code, kHexadecimal).ptr == digits.end()) {
            text += static_cast<char>(code);
            i += digits.size();
        } else {
            text += url[i];
        }
    }
    return text;
}

std::string Md5Sum(std::string_view strToEncrypt) {
    return Md5Hex(strToEncrypt);
}

bool IsFileExists(const std::filesystem::path& path) {
    std::error_code unreadable;
    // The overload with an error code answers false for a path that cannot be examined, where the
    // other would throw. Folders are not regular files and give false too.
    return std::filesystem::is_regular_file(path, unreadable);
}

void CreateFolder(const std::filesystem::path& path) {
    std::filesystem::create_directories(path);
}

void CreateFile(const std::filesystem::path& filePath, std::string_view content) {
    if (!WriteFileAtomically(filePath, content)) throw std::runtime_error("cannot write " + filePath.string());
}

void DeleteFile(const std::filesystem::path& fileName) {
    // A folder at this path is left alone without an error, because the test accepts regular files
    // only.
    if (IsFileExists(fileName)) std::filesystem::remove(fileName);
}

void CopyFile(const std::filesystem::path& fromPath, const std::filesystem::path& toPath) {
    std::filesystem::copy_file(fromPath, toPath);
}

}  // namespace QK::AdUtils
