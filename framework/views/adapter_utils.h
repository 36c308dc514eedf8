#pragma once

#include "framework/core/view/view_interface.h"

/// Fits windows, which are all laid out for one design size, to the screen.
namespace KDX::AdapterUtils {

/// 720 by 1280 until `SetDesign`.
int DesignW();
int DesignH();
void SetDesign(int width, int height);

/// Scales the window to the root's width and stretches it to the root's height. A window that is not at the design
/// size and scale 1 is logged and left alone. So is, silently, one under a root without width.
void SetAdaptive(const IView& window);

}  // namespace KDX::AdapterUtils
