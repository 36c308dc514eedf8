#pragma once

#include "framework/core/view/view_interface.h"

namespace platform {
class Image;
}

namespace KDX::ViewUtils {

/// Shows the value in the first of these on the view's node: slider, text, toggle (for a flag only), image, radio
/// group, input field. Throws a `KDXException` without a view or a value, and `std::invalid_argument` for a value
/// that the widget cannot convert.
void SetWidgetViewValue(IView* view, const Value& value);

/// The value is a sprite, or the path of one among the dynamic resources. A path that does not load is logged.
void SetImageValue(Image& image, const Value& value);

/// Logs that the widget gets the value, when the settings ask for that.
void UISetValueLog(const Component& widget, const Value& value);

}  // namespace KDX::ViewUtils
