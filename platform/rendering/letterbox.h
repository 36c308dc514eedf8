#pragma once

#include <algorithm>

#include "platform/base/math.h"
#include "platform/rendering/bitmap.h"

namespace platform {

/// How the game's screen, whose size is fixed for a run, sits in a window of any size: scaled uniformly and centred.
struct Letterbox {
    PixelSize screen;
    PixelSize window;  ///< In device pixels.

    /// Device pixels per screen pixel.
    float Scale() const {
        const Vec2 scales = WindowSize() / ScreenSize();
        return std::min(scales.x, scales.y);
    }

    /// The part of the window that shows the screen, in whole device pixels, y up.
    Rect Viewport() const {
        const Vec2 size = glm::round(ScreenSize() * Scale());
        const Vec2 corner = glm::floor((WindowSize() - size) / 2.0F);
        return Rect::FromMinMax(corner, corner + size);
    }

    /// Both points have y up.
    Vec2 ToScreen(Vec2 windowPoint) const { return (windowPoint - Viewport().Min()) / Scale(); }
    Vec2 ToWindow(Vec2 screenPoint) const { return Viewport().Min() + screenPoint * Scale(); }

    Vec2 ScreenSize() const { return {screen.width, screen.height}; }
    Vec2 WindowSize() const { return {window.width, window.height}; }

    bool operator==(const Letterbox&) const = default;
};

}  // namespace platform
