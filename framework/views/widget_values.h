#pragma once

#include "framework/core/view/view_interface.h"

namespace KDX::ViewUtils {

/// Shows the value in the first widget on the view's node that takes it. Throws a `KDXException` without a view
/// or a value.
void SetWidgetViewValue(IView* view, const Value& value);

}  // namespace KDX::ViewUtils
