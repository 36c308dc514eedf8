#pragma once

#include "game/prelude.h"
#include "platform/base/event.h"
#include "platform/host/device.h"
#include "platform/scene/component.h"

namespace game {

/// Polls the screen's size and the way the device is held, and raises an event for a change of either.
class DeviceOrientationChange : public Component {
public:
    static void Describe(TypeBuilder<DeviceOrientationChange>& type);

    /// Seconds between polls, shared by all instances. Every turn of the device makes it longer.
    static float& CheckDelay();

    Event<> OnResolutionChange;
    Event<> OnOrientationChange;
    bool lockOrientation = false;

protected:
    void OnStart() override;

private:
    Routine Poll();
    void CheckForChanges();
    Routine ConfirmTurn();

    Vec2 resolution_{};
    Orientation orientation_ = Orientation::Unknown;
};

}  // namespace game
