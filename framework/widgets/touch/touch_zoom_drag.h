#pragma once

#include <optional>

#include "framework/prelude.h"
#include "platform/input/handlers.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/button.h"

namespace KDX {

/// Lets one finger drag its node and two pinch it. A button on the node is off meanwhile, so neither is a click.
class TouchZoomDrag : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    static void Describe(TypeBuilder<TouchZoomDrag>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The node's scale when it started.
    Vec3 RawScale() const { return rawScale_; }

protected:
    void OnStart() override;

private:
    bool IsDragging() const { return isDrag_ && drag_; }
    Vec2 InParent(Vec2 screenPoint) const { return GetNode().WorldToParent({screenPoint, 0}); }
    void ShowHeld() const;
    void Pinch() const;
    void SuspendButton();

    bool drag_ = true;
    float dragAlpha_ = 1;
    float dragScaleFactor_ = 1;
    bool zoom_ = true;
    float minScale_ = 0.8F;
    float maxScale_ = 1.1F;

    Handle<CanvasGroup> canvasGroup_;
    Handle<Button> button_;
    /// What the button was before it was suspended.
    std::optional<bool> buttonEnable_;
    bool isDrag_ = false;
    Vec2 offset_{0};
    float initAlpha_ = 1;
    Vec3 rawScale_{1};
    Vec3 dragInitScale_{1};
    Vec3 initZoomScale_{0};
    float initZoomDistance_ = 0;
};

}  // namespace KDX
