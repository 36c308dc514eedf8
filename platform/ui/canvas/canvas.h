#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/ui_component.h"

namespace platform {

/// How a canvas's reference size meets a screen of another shape.
enum class ScreenMatch {
    WidthOrHeight,  ///< As `Canvas::Match` says.
    Expand,         ///< The canvas is never smaller than the reference, either way.
    Shrink,         ///< It is never larger.
};

std::vector<std::string_view> EnumNames(ScreenMatch);

/// The outermost canvas of a tree makes its node cover the screen, and scales it so that what lies below is measured
/// in reference units. Its setters do so at once. A canvas inside another only serves to change the sort order.
class Canvas : public UiComponent {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// While it is zero, a unit is a screen pixel.
    Vec2 ReferenceSize() const { return referenceSize_; }
    void SetReferenceSize(Vec2 size);

    ScreenMatch GetScreenMatch() const { return screenMatch_; }
    void SetScreenMatch(ScreenMatch screenMatch);

    /// 0 keeps the reference width, 1 the reference height.
    float Match() const { return match_; }
    void SetMatch(float match);

    /// Higher is in front, across the whole scene. Without one the canvas has that of the canvas around it, or 0.
    std::optional<int> SortOrder() const { return sortOrder_; }
    void SetSortOrder(std::optional<int> order) { AssignAndMark(sortOrder_, order); }

    bool IsRoot() const { return &Root() == this; }
    const Canvas& Root() const;

    /// Screen pixels per unit.
    float ScaleFactor() const { return Root().OwnScale(); }

    void Modify(UiState& state) const override;
    LayoutRole GetLayoutRole() const override { return LayoutRole::SizesSelf; }
    void ApplyLayout(Axis axis) override;

protected:
    void OnCreate() override { Fit(); }

private:
    float OwnScale() const;
    void Fit();
    void OfferPixelDensity();

    Vec2 referenceSize_{0};
    ScreenMatch screenMatch_ = ScreenMatch::WidthOrHeight;
    float match_ = 0;
    std::optional<int> sortOrder_;
    std::optional<float> fittedScale_;  // Set while this canvas drives its node.
};

}  // namespace platform
