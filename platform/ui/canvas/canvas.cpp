/*
 * Fits a root canvas's node to the screen and keeps the pixel density of the assets in step with
 * it. The setters, creation and the horizontal layout pass all lead to Fit, which writes the scale
 * from OwnScale to the node and then offers a density. Modify passes the fitted scale and the sort
 * order on through UiState.
 */
#include "platform/ui/canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/host/device.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/resources/resources.h"
#include "platform/ui/stage.h"

namespace platform {
namespace {

/// Atlases have one density at a time: that of the first scaled canvas, for as long as it shows.
struct DensitySource {
    Handle<Canvas> canvas;
};

}  // namespace

std::vector<std::string_view> EnumNames(ScreenMatch /*unused*/) {
    return {"widthOrHeight", "expand", "shrink"};
}

REFLECT(Canvas) {
    type.Base<UiComponent>();
    type.Property("referenceSize", &Canvas::ReferenceSize, &Canvas::SetReferenceSize);
    type.Property("screenMatch", &Canvas::GetScreenMatch, &Canvas::SetScreenMatch);
    type.Property("match", &Canvas::Match, &Canvas::SetMatch);
    type.Field("sortOrder", &Canvas::sortOrder_);
}

void Canvas::SetReferenceSize(Vec2 size) {
    referenceSize_ = size;
    Fit();
}

void Canvas::SetScreenMatch(ScreenMatch screenMatch) {
    screenMatch_ = screenMatch;
    Fit();
}

void Canvas::SetMatch(float match) {
    match_ = Clamp01(match);
    Fit();
}

// The search starts at the parent, so that a canvas does not find itself, and repeats from each
// canvas found until one has none around it.
const Canvas& Canvas::Root() const {
    const Node* const parent = GetNode().Parent();
    const Canvas* const outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

void Canvas::Modify(UiState& state) const {
    state.canvasScale = fittedScale_.value_or(state.canvasScale);
    state.sortOrder = sortOrder_.value_or(state.sortOrder);
}

void Canvas::ApplyLayout(Axis axis) {
    // Fit sets both axes at once, so the vertical pass has nothing left to do.
    if (axis == Axis::Horizontal) Fit();
}

float Canvas::OwnScale() const {
    if (referenceSize_.x <= 0 || referenceSize_.y <= 0) return 1;

    const Vec2 scales = Device().screen.Size() / referenceSize_;
    if (screenMatch_ == ScreenMatch::Expand) return std::min(scales.x, scales.y);
    if (screenMatch_ == ScreenMatch::Shrink) return std::max(scales.x, scales.y);
    // A geometric blend: with ratios of 2 and 0.5 and a match of 0.5 the scale is 1, where a plain
    // average would give 1.25.
    return std::pow(scales.x, 1 - match_) * std::pow(scales.y, match_);
}

void Canvas::Fit() {
    Node& node = GetNode();
    if (!IsRoot()) {
        // It began as a root and was then put into another canvas, which scales it already.
        if (std::exchange(fittedScale_, std::nullopt)) {
            // The exchange has emptied fittedScale_, so this reset happens once and later layout
            // passes leave the nested node alone.
            node.SetLocalScale(Vec3(1));
            node.FillParent();
        }
        return;
    }

    const Vec2 screen = Device().screen.Size();
    const float scale = OwnScale();
    fittedScale_ = scale;
    node.SetAnchors(Vec2(0.5F), Vec2(0.5F));
    node.SetPivot(Vec2(0.5F));
    // Size times scale is the screen again: 1920 x 1080 at a scale of 1.5 makes 1280 x 720 units.
    node.SetSizeDelta(screen / scale);
    node.SetLocalScale(Vec3(scale));
    node.SetWorldPosition({screen / 2.0F, 0});
    OfferPixelDensity();
}

void Canvas::OfferPixelDensity() {
    if (referenceSize_ == Vec2(0) || !GetNode().IsActiveInHierarchy()) return;

    Handle<Canvas>& source = PerRun<DensitySource>().canvas;
    // The place is free when its holder is gone, has been put into another canvas (no fitted
    // scale) or is hidden. Otherwise the holder keeps it, and this canvas changes nothing below.
    if (!source || !source->fittedScale_ || !source->GetNode().IsActiveInHierarchy()) source = this;
    const float density = OwnScale() * CurrentStage().DeviceScale();
    if (source == this && density != Assets().PixelDensity()) Assets().SetPixelDensity(density);
}

}  // namespace platform
