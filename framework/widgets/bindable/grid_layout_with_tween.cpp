#include "framework/widgets/bindable/grid_layout_with_tween.h"

#include "platform/reflection/reflect.h"

namespace KDX {

REFLECT(GridLayoutWithTween) {
    type.Base<Component>();
}

}  // namespace KDX
