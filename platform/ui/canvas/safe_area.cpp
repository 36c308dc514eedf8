/*
 * Anchors the node to the safe area: OnEnable clears the offsets, and Fit then sets only the
 * anchors, again at each layout pass.
 */
#include "platform/ui/canvas/safe_area.h"

#include "platform/host/device.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/ui/canvas/screen_inset.h"

namespace platform {

REFLECT(SafeArea) {
    type.Base<UiComponent>();
    type.Field("ignoreInsets", &SafeArea::ignoreInsets_);
}

void SafeArea::OnEnable() {
    GetNode().SetOffsets({0, 0}, {0, 0});
    Fit();
}

void SafeArea::Fit() {
    const DeviceInfo& device = Device();
    const Rect area = ignoreInsets_ ? device.screen.SafeArea() : ScreenInset::Trim(device.screen.SafeArea());
    // Anchors are fractions of the screen: 60 to 2340 of a height of 2400 gives 0.025 and 0.975.
    GetNode().SetAnchors(area.Min() / device.screen.Size(), area.Max() / device.screen.Size());
}

}  // namespace platform
