#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/base/ad_utils.h"
#include "sdk/base/timer_utils.h"
#include "sdk/prelude.h"

namespace QK::Utils {

using AdUtils::CopyFile;
using AdUtils::CreateFile;
using AdUtils::CreateFolder;
using AdUtils::DeleteFile;
using AdUtils::GetRandomInt;
using AdUtils::GetUrlParameter;
using AdUtils::Md5Sum;
using AdUtils::ParserInt;
using AdUtils::SplitStr;
using AdUtils::UnescapeUrl;
using TimerUtils::FormatTime;
using TimerUtils::GetTimeStamp;
using TimerUtils::GetUnixTime;

inline bool isFileExists(const std::filesystem::path& path) {
    return AdUtils::IsFileExists(path);
}

/// The app's own folder; in the editor, as a file address.
std::string GetDataPath();

/// The address of a file that ships unpacked, in the assets' folder StreamingAssets.
std::string UriForStreamingAssets(std::string_view path);

bool IsEngineEditor();
bool IsTabletDevice();
bool IsScreenPortrait();

/// The country of the device's locale; empty when it has none, and off Android.
std::string GetCountry();

/// Whether the device's country restricts personalised advertising.
bool IsAdRestrictArea();

/// On Android, sends the app to the background instead of quitting it.
void SentToBack();

/// Opens the address in the system's browser.
void OpenUrl(std::string_view url);

template <class T>
void Shuffle(std::vector<T>& list) {
    for (auto count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[GetRandomInt(count)], list[count - 1]);
    }
}

}  // namespace QK::Utils
