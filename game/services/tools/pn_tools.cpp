/*
 * Gathers stateless helpers for time, input, animation and files, most of them thin layers over
 * the platform and the SDK. They differ in how they report failure: some throw, others return an
 * empty optional or false.
 */
#include "game/services/tools/pn_tools.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/host/device.h"
#include "platform/input/event_system.h"
#include "platform/resources/files.h"
#include "platform/tasks/waits.h"
#include "platform/text/format.h"
#include "platform/time/frame_clock.h"
#include "platform/time/wall_clock.h"
#include "sdk/base/qk_log.h"
#include "sdk/base/timer_utils.h"
#include "sdk/base/utils.h"

namespace game::PNTools {

int UnixTimestamp() {
    return QK::TimerUtils::GetUnixTime();
}

DateTime UnixTimeStampToDateTime(double seconds) {
    return Clock().LocalFromUnixSeconds(seconds);
}

int DaysSince(int unixSeconds) {
    return (Clock().Today() - QK::TimerUtils::UnixTimeStampToShortDateTime(unixSeconds)).Days();
}

std::string TimeString(int seconds) {
    const int hours = seconds / 3600;
    // For 3899 seconds, 3899 % 3600 is 299, which gives 4 minutes, and 3899 % 60 gives 59; with 1
    // hour in front the result is "01:04:59".
    const std::string rest = Format("{0:d2}:{1:d2}", seconds % 3600 / 60, seconds % 60);
    return hours == 0 ? rest : Format("{0:d2}:{1}", hours, rest);
}

void SetDragThresholdAndFrameRate(int frameRate) {
    Time().SetTargetFrameRate(frameRate);
    // Rounded up to whole pixels: 326 dots per inch give 32.6, so 33.
    const float threshold = std::ceil(Device().screen.Dpi() / 10);
    QKLog::Debug(fmt::format("pi: {} ,threshold : {}", Device().screen.Dpi(), threshold));
    Input().SetDragThreshold(threshold);
}

int MinAtIntList(std::span<const int> list) {
    // `std::ranges::min` has undefined behaviour on an empty range, so this check must come first.
    if (list.empty()) throw std::invalid_argument("an empty list has no minimum");
    return std::ranges::min(list);
}

Routine PlayAndWaitForAnim(Handle<Animator> animator, std::string stateName, std::function<void()> completeCallback,
                           float delay) {
    QKLog::Debug("Play Anim : " + stateName);
    animator->Play(stateName);
    // The handle is tested anew each frame, as the animator can be destroyed during the wait. The
    // loop also ends when another state takes over, and the callback runs in those cases too, so
    // it must not assume that the animation finished or that the animator still exists.
    while (animator && animator->CurrentState().IsName(stateName) && animator->CurrentState().normalizedTime < 1) {
        co_await WaitNextFrame();
    }
    if (delay > 0) co_await WaitSeconds(delay);

    QKLog::Debug("Anim Complete : " + stateName);
    if (completeCallback) completeCallback();
}

std::optional<std::string> LoadTextFile(const std::filesystem::path& path) {
    return ReadFile(path);
}

void WriteTextFile(const std::filesystem::path& path, std::string_view content) {
    // An empty path is skipped before any write is tried, so it does not throw.
    if (!path.empty() && !WriteFileAtomically(path, content)) throw std::runtime_error("cannot write " + path.string());
}

bool CopyFile(const std::filesystem::path& source, const std::filesystem::path& destination) {
    // The whole file is held in memory while it is copied. A missing source and a failed write
    // both return false, but only the first logs a warning here.
    const std::optional<std::string> bytes = ReadFile(source);
    if (!bytes) {
        QKLog::Warning("file not exists srcFilename : " + source.string());
        return false;
    }
    if (!WriteFileAtomically(destination, *bytes)) return false;
    QKLog::Debug("Copy Success ! " + destination.string());
    return true;
}

void OnAndroidMoveToBack() {
    QK::Utils::SentToBack();
}

}  // namespace game::PNTools
