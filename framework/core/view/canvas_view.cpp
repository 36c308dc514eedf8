/*
 * Holds one value and leaves showing it, and adding and removing children, to ViewUtils.
 */
#include "framework/core/view/canvas_view.h"

#include "framework/core/view/view_utils.h"
#include "framework/views/binding/widget_values.h"

namespace KDX {

REFLECT(CanvasView) {
    type.Base<ViewComponent<>, ISetUIValue>();
}

void CanvasView::SetUIWithValue(const Value& value) {
    if (value.IsSame(value_)) return;
    // Noted before it is shown, so setting the same value again meanwhile does nothing.
    value_ = value;
    ViewUtils::SetWidgetViewValue(this, value);
}

void CanvasView::AddAsync(IView* child) {
    ViewUtils::AddAsync(this, child);
}

void CanvasView::Remove(IView* child) {
    ViewUtils::RemoveChild(this, child);
}

}  // namespace KDX
