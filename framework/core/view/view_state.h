#pragma once

#include <string_view>

#include "framework/core/view/view_interface.h"

/// What a view shows. A missing view makes an operation do nothing; a missing child throws.
namespace KDX::ViewUtils {

/// The node's own active flag.
bool GetVisble(const IView* view);

inline bool GetVisible(const IView* view) {
    return GetVisble(view);
}

void SetVisble(IView* view, bool visible);

// The same for the child of that name.
bool GetVisible(IView* view, std::string_view name);
void SetVisble(IView* view, std::string_view name, bool visible);

inline void SetBoolValue(const IView* /*view*/, bool& visible, bool value) {
    visible = value;
}

/// For a view that is an `ISetUIValue`.
void SetValue(IView* view, const Value& value);

/// For a view whose node has an `Animator`.
void PlayAnimation(IView* view, std::string_view name, int layer = 0);

}  // namespace KDX::ViewUtils
