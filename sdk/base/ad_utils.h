#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/timer_utils.h"
#include "sdk/prelude.h"

/// The helpers of the ad side. `Utils` offers most of them to the game.
namespace QK::AdUtils {

using TimerUtils::GetTimeStamp;

/// From 0 up to but excluding `max`.
int GetRandomInt(int max);

int ParserInt(std::string_view text, int defVal);
double ParserDouble(std::string_view text, int defVal);

/// The pieces between commas, empty ones included. An empty text has none.
std::vector<std::string> SplitStr(std::string_view str);

/// The last value of that query parameter, not percent-decoded; empty when there is none.
std::string GetUrlParameter(std::string_view url, std::string_view parameterKey);

/// Undoes percent-encoding. A "%" that begins no code stays.
std::string UnescapeUrl(std::string_view url);

/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view strToEncrypt);

bool IsFileExists(const std::filesystem::path& path);

// These throw when the file system fails them.

void CreateFolder(const std::filesystem::path& path);
/// Creates the missing folders, and replaces the file in one step: nobody ever sees half of it.
void CreateFile(const std::filesystem::path& filePath, std::string_view content);
/// An absent file is no failure.
void DeleteFile(const std::filesystem::path& fileName);
/// An existing target is a failure.
void CopyFile(const std::filesystem::path& fromPath, const std::filesystem::path& toPath);

}  // namespace QK::AdUtils
