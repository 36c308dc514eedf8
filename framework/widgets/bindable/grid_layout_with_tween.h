#pragma once

#include "framework/prelude.h"
#include "platform/scene/component.h"

namespace KDX {

/// A name that templates may carry. It has no behaviour.
class GridLayoutWithTween : public Component {
public:
    static void Describe(TypeBuilder<GridLayoutWithTween>& type);
};

}  // namespace KDX
