/*
 * Gathers small helpers for numbers, texts, files, the device and nodes, most of them thin calls
 * into other modules. They keep no state of their own here. The ones with logic are the URL
 * builders, the query reader, the country test and SetTexture, which is a coroutine and finishes
 * after its caller has gone on.
 */
#include "framework/widgets/utilities/ui_utils.h"

#include <algorithm>
#include <array>

#include "framework/core/helpers/timer_utils.h"
#include "framework/core/io/directory.h"
#include "framework/core/io/file.h"
#include "framework/core/log/log.h"
#include "framework/views/application.h"
#include "framework/widgets/utilities/html_color.h"
#include "platform/host/device.h"
#include "platform/network/web_request.h"
#include "platform/standins/android/android_bridge.h"
#include "platform/text/digest.h"
#include "platform/text/strings.h"
#include "platform/ui/graphics/image.h"

namespace KDX::UIUtils {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileScheme = "file://";

// The United States, the United Kingdom and the countries of the European Union, as upper-case
// codes.
constexpr auto kCountryCodes = std::to_array<std::string_view>(
    {"US", "GB", "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU",
     "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE"});

std::string AsFileUrl(const std::string& path) {
    if (path.starts_with(kFileScheme)) return path;
    return Format("{0}{1}{2}", kFileScheme, path.starts_with('/') ? "" : "/", path);
}

bool IsAndroid() {
    return Device().system == OperatingSystem::Android;
}

}  // namespace

int GetRandomInt(int max) {
    return Rng().Next(max);
}

int GetTimeStamp() {
    return Core::TimerUtils::GetTimeStamp();
}

int GetUnixTime() {
    return GetTimeStamp();
}

std::string FormatTime(int time) {
    return Core::TimerUtils::FormatTime(time);
}

int ParserInt(std::string_view text, int defVal) {
    return ParseInt(text).value_or(defVal);
}

std::optional<std::vector<std::string>> SplitStr(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return Split(text, ',');
}

std::string GetUrlParameter(std::string_view url, std::string_view parameterKey) {
    // The fragment goes first, so that a "?" or "&" behind the "#" is not read as part of the
    // query. Without a "#", find gives npos and substr keeps the whole text.
    url = url.substr(0, url.find('#'));
    const std::size_t query = url.find('?');
    if (query == std::string_view::npos) return {};

    std::string value;
    for (const std::string& piece : Split(url.substr(query + 1), '&')) {
        // Later matches overwrite earlier ones: for the key "a", "page?a=1&b=2&a=3" gives "3". A
        // piece with a second "=", such as "a=b=c", splits into three and is skipped.
        if (const auto pair = Split(piece, '='); pair.size() == 2 && pair[0] == parameterKey) value = pair[1];
    }
    return value;
}

std::string Md5Sum(std::string_view text) {
    return Md5Hex(text);
}

Color ColorWithHtmlStr(std::string_view colorStr) {
    const auto color = ParseHtmlColor(colorStr);
    if (!color) Log::Error("Parse html color str : {0} error!", colorStr);
    return color.value_or(kWhite);
}

std::string GetDataPath() {
    return IsEngineEditor() ? AsFileUrl(Device().dataFolder) : Device().dataFolder.string();
}

std::string UriForStreamingAssets(std::string_view path) {
    // By the rules of std::filesystem, an absolute `path` replaces the asset folder instead of
    // being added to it.
    return AsFileUrl(fs::absolute(Device().assetFolder / path));
}

void CreateFolder(const fs::path& path) {
    IO::Directory::CheckPath(path, true);
}

void CreateFile(const fs::path& filePath, std::string_view content) {
    // Comes before the write, which needs the folder to be there.
    IO::Directory::CheckPath(filePath, false);
    IO::File::Write(filePath, content);
}

bool isFileExists(const fs::path& path) {
    return fs::is_regular_file(path);
}

void DeleteFile(const fs::path& fileName) {
    // A missing file is no error, and a folder of that name is left alone.
    if (isFileExists(fileName)) fs::remove(fileName);
}

void CopyFile(const fs::path& fromPath, const fs::path& toPath) {
    fs::copy_file(fromPath, toPath);
}

bool IsEngineEditor() {
    return Application::IsEditor();
}

std::string GetCountry() {
    return IsAndroid() ? standins::Service<standins::AndroidBridge>().Country() : "";
}

bool IsAdRestrictArea() {
    // Outside Android the country is empty, which matches no entry, so the answer is false.
    return std::ranges::find(kCountryCodes, GetCountry()) != kCountryCodes.end();
}

void SentToBack() {
    if (IsAndroid()) standins::Service<standins::AndroidBridge>().MoveTaskToBack();
}

Routine SetTexture(Handle<Image> uiImage, std::string textureLocalUrl, std::function<void()> finCallback) {
    // The parameters are taken by value because they have to last through this wait.
    const HttpResponse file = co_await SendWebRequest({.url = AsFileUrl(textureLocalUrl), .allowFile = true});
    // The image may have gone during the wait, so its handle is tested only now. Bytes that make
    // no sprite leave the old picture in place.
    if (SpritePtr picture = Sprite::FromImageBytes(file.body); picture && uiImage)
        uiImage->SetSprite(std::move(picture));
    if (finCallback) finCallback();
}

Vec2 SwitchToRectTransform(const Node& from, const Node& to) {
    // WorldToLocal gives the way from `to` to `from`: anchored at (50, 0) with `from` 30 to the
    // right, the result is (80, 0).
    return to.AnchoredPosition() + Vec2(to.WorldToLocal(from.WorldPosition()));
}

}  // namespace KDX::UIUtils
