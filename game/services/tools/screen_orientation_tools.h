/*
 * Reduces screen and device orientations to a layout, by pure functions that hold no state.
 */
#pragma once

#include "game/prelude.h"
#include "platform/host/device.h"

namespace game {

// `Auto` never comes out of the conversion below.
enum class MyOrientation { Portrait = 0, Landscape = 1, Auto = 2 };

namespace ScreenOrientationTools {

constexpr MyOrientation ScreenOrientationToMyOrientation(Orientation orientation) {
    // Everything but the two landscape directions counts as portrait, `Unknown` included.
    const bool landscape = orientation == Orientation::LandscapeLeft || orientation == Orientation::LandscapeRight;
    return landscape ? MyOrientation::Landscape : MyOrientation::Portrait;
}

constexpr bool IsSameLayout(Orientation a, Orientation b) {
    return ScreenOrientationToMyOrientation(a) == ScreenOrientationToMyOrientation(b);
}

/// A device that lies flat says nothing about its screen.
constexpr Orientation DeviceOrientationToScreenOrientation(Orientation device) {
    // Check for `Unknown` before asking for a layout, or a device lying flat passes for portrait.
    return device == Orientation::FaceUp || device == Orientation::FaceDown ? Orientation::Unknown : device;
}

}  // namespace ScreenOrientationTools
}  // namespace game
