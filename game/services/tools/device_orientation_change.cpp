/*
 * Watches the screen and the device from one endless routine that `OnStart` launches. Each pass
 * compares the current readings with the remembered ones; a new size is announced at once, while a
 * turn is first handed to `ConfirmTurn`, which looks again after a short wait.
 */
#include "game/services/tools/device_orientation_change.h"

#include "game/services/tools/screen_orientation_tools.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/tasks/waits.h"

namespace game {
namespace {

constexpr float kShortestCheckDelay = 0.15F;
constexpr float kConfirmDelay = 0.1F;

struct SharedDelay {
    float seconds = kShortestCheckDelay;
};

}  // namespace

REFLECT(DeviceOrientationChange) {
    type.Base<Component>();
    type.Event("OnResolutionChange", &DeviceOrientationChange::OnResolutionChange);
    type.Event("OnOrientationChange", &DeviceOrientationChange::OnOrientationChange);
}

float& DeviceOrientationChange::CheckDelay() {
    return PerRun<SharedDelay>().seconds;
}

void DeviceOrientationChange::OnStart() {
    lockOrientation = false;
    orientation_ = Device().orientation;
    StartRoutine(Poll());
}

Routine DeviceOrientationChange::Poll() {
    resolution_ = Device().screen.Size();
    while (true) {
        // The lock holds back the size check too. The remembered values stay as they were, so a
        // change made under the lock is noticed at the first poll after it, if it still stands.
        if (!lockOrientation) CheckForChanges();
        co_await WaitSeconds(CheckDelay());
    }
}

void DeviceOrientationChange::CheckForChanges() {
    if (std::exchange(resolution_, Device().screen.Size()) != Device().screen.Size()) OnResolutionChange.Raise();

    if (ScreenOrientationTools::DeviceOrientationToScreenOrientation(Device().orientation) == Orientation::Unknown) {
        CheckDelay() = kShortestCheckDelay;
    } else if (Device().orientation != orientation_) {
        StartRoutine(ConfirmTurn());
        // Two turns in a row take the delay from 0.15 to 0.25 and then 0.35 seconds. It drops back
        // to 0.15 when a poll finds an orientation that maps to `Unknown`.
        CheckDelay() += kConfirmDelay;
    }
}

Routine DeviceOrientationChange::ConfirmTurn() {
    co_await WaitSeconds(kConfirmDelay);
    // A device turned back within the 0.1 seconds equals the remembered orientation again, so no
    // event is raised.
    if (std::exchange(orientation_, Device().orientation) != Device().orientation) OnOrientationChange.Raise();
}

}  // namespace game
