// A view is dragged by forwarding its pointer events to `UITouchUtils`.

#include <algorithm>

#include "examples/app/prelude.h"
#include "framework/core/view/canvas_view.h"
#include "framework/widgets/touch/rect_transform_extensions.h"
#include "framework/widgets/touch/ui_touch_utils.h"
#include "platform/input/handlers.h"
#include "platform/motion/tweens.h"

namespace gallery {

/// Settles on the slot, one of its siblings, on which it is dropped. From anywhere else it flies back.
class Draggable : public CanvasView, public DragHandler {
public:
    static void Describe(TypeBuilder<Draggable>& type);

    void OnBeginDrag(const PointerEvent& event) override {
        KillTweensOf(GetNode(), /*complete=*/true);
        UITouchUtils::BeginDragHandler(*this, event);
    }

    void OnDrag(const PointerEvent& event) override { UITouchUtils::DragHandler(*this, event); }

    void OnEndDrag(const PointerEvent& event) override {
        const auto slot = std::ranges::find_if(
            slots_, [this](const Node* node) { return RectTransformExtensions::Overlaps(GetNode(), *node); });
        const bool isTaken = slot != slots_.end();
        UITouchUtils::EndDragHandler(*this, event, isTaken, {.ease = Ease::OutBack, .duration = kSeconds});
        if (isTaken) TweenLocalPosition(GetNode(), (*slot)->LocalPosition(), kSeconds).SetEase(Ease::OutCubic);
    }

private:
    static constexpr float kSeconds = 0.35F;

    std::vector<Handle<Node>> slots_;
};

REFLECT(Draggable) {
    type.Base<CanvasView, DragHandler>();
    type.Field("slots", &Draggable::slots_);
}

}  // namespace gallery
