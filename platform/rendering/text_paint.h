#pragma once

#include <optional>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace platform {

class Material;

struct TextOutline {
    Color color = kBlack;
    float width = 2;  ///< In table units, outwards.

    bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
    Color color = kBlack.WithAlpha(0.5F);
    Vec2 offset{0, -2};  ///< In table units, y up.

    bool operator==(const TextShadow&) const = default;
};

/// Where and how a layout is drawn. Changing any of this needs no new layout.
struct TextPaint {
    /// From the layout's box to screen pixels; z is ignored.
    Mat4 toScreen{1};

    /// Screen pixels per table unit when nothing is zoomed: the canvas's scale. An upright text at this scale is
    /// sharp to the pixel. At any other it is resampled from one of a few sizes, so zooming stays cheap.
    float restScale = 1;

    /// Device pixels per screen pixel: `Letterbox::Scale`.
    float deviceScale = 1;

    /// A colour tag replaces it, but its alpha fades everything, the outline and the shadow too.
    Color color;

    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;
    std::optional<Rect> clip;  ///< In screen pixels.
    const Material* material = nullptr;
};

}  // namespace platform
