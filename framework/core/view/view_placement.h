#pragma once

#include "framework/core/view/view_interface.h"

/// The size and position of views.
namespace KDX::ViewUtils {

// Width and height. The anchors stay; a missing view has no size and takes none.

Vec2 GetSize(const IView* view);
void SetSize(IView* view, Vec2 size);

inline void SetViewSize(IView* view, Vec2 size) {
    SetSize(view, size);
}

// These throw a `KDXEngineException` for a view that has no parent view.

/// Puts the view where the target is on the screen, plus an offset in its own parent's space.
void SetPosition(IView* view, const IView* target, Vec3 offset = Vec3(0));
void SetLocalPosition(IView* view, Vec3 localPosition, Vec3 offset = Vec3(0));
void SetLocalPositionWithOffset(IView* view, Vec3 offset);

}  // namespace KDX::ViewUtils
