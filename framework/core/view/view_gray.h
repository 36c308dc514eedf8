#pragma once

#include <string_view>

#include "framework/core/view/view_interface.h"

namespace platform {
class Graphic;
}

/// Greying out, and switching touch off.
namespace KDX::ViewUtils {

/// Greys the graphic and the active images and texts on and below its node, or gives them back their colours.
void SetWidgetGray(Graphic* graphic, bool gray);
/// The same from the first graphic on the view's node, if it has one.
void SetWidgetGray(IView* view, bool gray);
/// The same for the child of that name. Throws when there is none.
void SetWidgetGray(IView* view, std::string_view name, bool gray);

/// Enables the view's button, or disables and greys it. Throws a `KDXException` when the node has none.
void SetWidgetGrayWithTouch(IView* view, bool touchEnable);

/// For a window whose node has a `PointerRaycaster`.
void SetTouchEnable(IView* window, bool enable);

}  // namespace KDX::ViewUtils
