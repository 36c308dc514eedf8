#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/prelude.h"
#include "platform/host/services.h"
#include "platform/motion/animator.h"
#include "platform/scene/scene.h"
#include "platform/text/strings.h"
#include "platform/time/date_time.h"

/// Small helpers that all parts of the game share.
namespace game::PNTools {

int UnixTimestamp();
/// In local time.
DateTime UnixTimeStampToDateTime(double seconds);
/// Whole days from the local date of that instant to today's.
int DaysSince(int unixSeconds);

/// "04:59", or "01:04:59" from an hour on.
std::string TimeString(int seconds);

/// A drag begins after a tenth of an inch.
void SetDragThresholdAndFrameRate(int frameRate);

/// Throws for an empty list.
int MinAtIntList(std::span<const int> list);

/// Plays the state, waits for its end and then for `delay`, and calls back.
Routine PlayAndWaitForAnim(Handle<Animator> animator, std::string stateName, std::function<void()> completeCallback,
                           float delay = 0);

template <class T>
T* GetComponentWithTag(std::string_view tag) {
    const Node* const node = CurrentScene().FindWithTag(tag);
    return node ? node->GetComponent<T>() : nullptr;
}

/// By the names of `EnumNames(T)`, in any letter case. Throws for another name.
template <class T>
T ParseEnum(std::string_view value) {
    const std::vector<std::string_view> names = EnumNames(T{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (EqualsIgnoringCase(names[i], value)) return static_cast<T>(i);
    }
    throw std::invalid_argument("no such enumeration value: " + std::string(value));
}

std::optional<std::string> LoadTextFile(const std::filesystem::path& path);
/// Does nothing for an empty path, and throws when the file cannot be written.
void WriteTextFile(const std::filesystem::path& path, std::string_view content);
/// Replaces the destination.
bool CopyFile(const std::filesystem::path& source, const std::filesystem::path& destination);

void OnAndroidMoveToBack();

}  // namespace game::PNTools
