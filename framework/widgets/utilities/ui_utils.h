#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.h"
#include "platform/base/color.h"
#include "platform/base/random.h"
#include "platform/host/services.h"
#include "platform/scene/node.h"

namespace platform {
class Image;
}

namespace KDX::UIUtils {

// Chance and time.

template <std::ranges::random_access_range Items>
void Shuffle(Items& items) {
    Rng().Shuffle(items);
}

/// From 0 up to but excluding `max`.
int GetRandomInt(int max);

/// Both are whole seconds since 1970-01-01 00:00 UTC.
int GetTimeStamp();
int GetUnixTime();
/// See `TimerUtils::FormatTime`.
std::string FormatTime(int time);

// Texts.

int ParserInt(std::string_view text, int defVal);
/// At every comma; none for an empty text.
std::optional<std::vector<std::string>> SplitStr(std::string_view text);
/// The last value that the query gives the key, not decoded; empty when there is none.
std::string GetUrlParameter(std::string_view url, std::string_view parameterKey);
/// Lower-case hexadecimal.
std::string Md5Sum(std::string_view text);
/// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name such as "teal". Anything else is logged, and white.
Color ColorWithHtmlStr(std::string_view colorStr);

// Files. Failures throw.

/// The app's data folder; in the editor, as a URL.
std::string GetDataPath();
std::string UriForStreamingAssets(std::string_view path);
void CreateFolder(const std::filesystem::path& path);
/// Creates the folders too, and replaces a file that is there.
void CreateFile(const std::filesystem::path& filePath, std::string_view content);
bool isFileExists(const std::filesystem::path& path);
void DeleteFile(const std::filesystem::path& fileName);
/// A target that exists is an error.
void CopyFile(const std::filesystem::path& fromPath, const std::filesystem::path& toPath);

// The device.

bool IsEngineEditor();
/// Two letters on Android, and empty elsewhere.
std::string GetCountry();
/// Whether the country is one whose rules on advertising are the stricter ones.
bool IsAdRestrictArea();
/// On Android, moves the app to the background.
void SentToBack();

// Nodes.

/// Shows a local picture file in the image. The callback runs whether or not that worked.
Routine SetTexture(Handle<Image> uiImage, std::string textureLocalUrl, std::function<void()> finCallback = nullptr);

/// The anchored position that puts `to` where `from` is, provided that `to` is neither scaled nor turned.
Vec2 SwitchToRectTransform(const Node& from, const Node& to);

}  // namespace KDX::UIUtils
