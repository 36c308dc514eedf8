#pragma once

#include <optional>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/rendering/draw_list.h"

namespace platform {

enum class UiPass { Draw, HitTest };

struct UiState;

/// What a component gives the graphics of its node to draw with from the place where the walk finds them: values for
/// their material that go with the items drawn, since nothing in the scene may be written while it is drawn.
class DrawInputs {
public:
    /// The values to draw `material` with, over its own, where the node is as `state` says; none for a material that
    /// is not its concern.
    virtual Material::Parameters For(const Material& material, const UiState& state) const = 0;

protected:
    ~DrawInputs() = default;
};

/// Where a node is and what it inherits, as a walk down the scene finds it.
struct UiState {
    Vec2 ToScreen(Vec2 point) const {
        return {toScreen[0].x * point.x + toScreen[1].x * point.y + toScreen[3].x,
                toScreen[0].y * point.x + toScreen[1].y * point.y + toScreen[3].y};
    }

    Corners ToScreen(const Corners& corners) const {
        return {ToScreen(corners[0]), ToScreen(corners[1]), ToScreen(corners[2]), ToScreen(corners[3])};
    }

    /// The point of the node's plane that shows at a screen point; none when the plane has no area on the screen.
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;

    UiPass pass = UiPass::Draw;
    Mat4 toScreen{1};
    Rect rect;                 ///< The node's own, in its own space.
    Color tint;                ///< Multiplies every colour; it carries the groups' opacity.
    std::optional<Rect> clip;  ///< In screen pixels.
    float canvasScale = 1;     ///< Screen pixels per canvas unit.
    float deviceScale = 1;     ///< Device pixels per screen pixel.
    int sortOrder = 0;
    bool hittable = true;
    /// Set by a component of the node for the node's own graphics; the children start without.
    const DrawInputs* drawInputs = nullptr;
};

}  // namespace platform
