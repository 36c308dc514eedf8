#pragma once

#include "framework/core/view/view_interface.h"
#include "platform/base/math.h"

/// Stretches the picture of a line, which is `design` long and runs along x from its pivot.
namespace KDX::LineUtils {

/// To that length, turned clockwise by `rot` degrees.
void LineTo(const IView& view, float design, float lineSize, float rot);
void LineTo(const IView& view, int design, const IView& target);

/// The clockwise angle from the x axis, above 0 and up to 360.
float GetRotationRot(Vec3 vec);

}  // namespace KDX::LineUtils
