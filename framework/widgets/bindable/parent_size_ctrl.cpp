#include "framework/widgets/bindable/parent_size_ctrl.h"

#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"
#include "platform/tasks/waits.h"

namespace KDX {

REFLECT(ParentSizeCtrl) {
    type.Base<Component>();
    type.Field("PaddingTopBottom", &ParentSizeCtrl::PaddingTopBottom);
    type.Field("PaddingLeftRight", &ParentSizeCtrl::PaddingLeftRight);
    type.Field("ForceCtrlOnNotActive", &ParentSizeCtrl::ForceCtrlOnNotActive);
}

Routine ParentSizeCtrl::Follow() {
    const Node& node = GetNode();
    while (true) {
        if (node.Parent() && IsEnabled() && (ForceCtrlOnNotActive || node.IsActiveInHierarchy())) {
            node.Parent()->SetSize(node.Size() + Vec2(PaddingLeftRight, PaddingTopBottom));
        }
        co_await WaitNextFrame();
    }
}

}  // namespace KDX
