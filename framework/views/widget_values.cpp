/*
 * Writes a value as text into the Text component of a view's node; a node without one is left as
 * it is.
 */
#include "framework/views/widget_values.h"

#include "framework/core/log/log.h"
#include "framework/core/view/view_tree.h"
#include "platform/ui/graphics/text.h"

namespace KDX::ViewUtils {

void SetWidgetViewValue(IView* view, const Value& value) {
    Log::Assert(view != nullptr, "gui view is null");
    Log::Assert(!value.IsNone(), "value is null");
    if (auto* const text = GetComponent<Text>(view)) text->SetText(value.ToString());
}

}  // namespace KDX::ViewUtils
