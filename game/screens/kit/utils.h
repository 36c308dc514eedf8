#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/prelude.h"
#include "game/screens/kit/event_define.h"
#include "platform/motion/animator.h"
#include "platform/motion/clip_player.h"
#include "platform/tasks/routine.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/ui/graphics/image.h"
#include "sdk/base/utils.h"

/// The dialog kit's helpers.
namespace game::Utils {

using QK::Utils::CopyFile;
using QK::Utils::CreateFolder;
using QK::Utils::DeleteFile;
using QK::Utils::GetRandomInt;
using QK::Utils::GetUnixTime;
using QK::Utils::isFileExists;
using QK::Utils::ParserInt;
using QK::Utils::Shuffle;
using QK::Utils::SplitStr;

void DebugLog(EventDefine::DebugType type, std::string_view info);

// Lists and enumerations.

/// Throws for a bad index.
template <class T>
std::vector<T> RemoveAt(std::vector<T> items, int index) {
    if (index < 0 || index >= std::ssize(items)) throw std::out_of_range("no item to remove at that index");
    items.erase(items.begin() + index);
    return items;
}

template <class T>
std::string JoinToString(const std::vector<T>& items, std::string_view separator) {
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const T& item : items) texts.push_back(ToText(item));
    return Join(texts, separator);
}

/// Both go by `EnumNames(T)`.
template <class T>
T ToEnum(int value, T defaultValue) {
    return value >= 0 && value < std::ssize(EnumNames(defaultValue)) ? static_cast<T>(value) : defaultValue;
}

template <class T>
T ToEnum(std::string_view name, T defaultValue) {
    const std::vector<std::string_view> names = EnumNames(defaultValue);
    return ToEnum(static_cast<int>(std::ranges::find(names, name) - names.begin()), defaultValue);
}

// Texts.

/// Seconds as "mm:ss", with as many minutes as it takes.
std::string FormatTime(int time);
/// The pairs of "a=1;b=2", in order. A part without exactly one '=' is dropped.
std::vector<std::pair<std::string, std::string>> ParseUmengParam(std::string_view paramStr);
std::string Md5Sum(std::string_view text);

// Time and motion.

/// Whole seconds from 1970 to what the clock shows, local or UTC.
int GetTimeStamp(bool isUtc);

Routine DoWaitFor(float time, std::function<void()> callback);
/// Belongs to no object: guard the callback with `WhileAlive`.
void WaitFor(float time, std::function<void()> callback);

/// Plays the state that is named like the clip, and calls back when its length has passed.
void PlayAnim(Animator& anim, const Clip& clip, int layer, std::function<void()> callback);
void PlayAnim(ClipPlayer& anim, const Clip& clip, std::function<void()> callback);
void PlayAnims(ClipPlayer& anim, const Clip& clip, float time, float speed);

void ShowFirstFrame(ClipPlayer& anim);
void ShowFirstFrame(ClipPlayer& anim, const Clip& clip);
/// Leaves the animator at speed 0.
void ShowFirstFrame(Animator& anim, const Clip& clip);

// The device.

float GetScreenHeightSide();
float GetScreenWidthSide();

std::filesystem::path GetDataPath();
/// Creates the missing folders, and replaces the file.
void CreateFile(const std::filesystem::path& filePath, std::string_view content);
/// Shows a picture file. On any failure the image stays as it is.
Routine SetTexture(Handle<Image> uiImage, std::string textureLocalUrl);

/// Asks the device afresh.
const std::vector<std::string>& GetAllPackages();
/// As of the last `GetAllPackages`.
bool IsPackageInstalled(std::string_view packageName);

}  // namespace game::Utils
