#include "framework/widgets/animation/ui_move_to.h"

#include "framework/core/log/log.h"
#include "framework/views/application.h"
#include "platform/motion/tweens.h"
#include "platform/reflection/reflect.h"

namespace KDX {

REFLECT(UIMoveTo) {
    type.Base<Component>();
    type.Field("Target", &UIMoveTo::Target);
    type.Field("TotalTime", &UIMoveTo::TotalTime);
    type.Field("Ease", &UIMoveTo::Ease);
    type.Field("KeepRawNode", &UIMoveTo::KeepRawNode);
}

void UIMoveTo::Play(std::function<void()> onComplete) {
    Log::Assert(Target != nullptr, "移动结束的目录节点为空");
    Node& mover = KeepRawNode ? GetNode().Clone(GetNode().Parent()) : GetNode();
    if (const Component* const root = Application::Instance().GetUIRoot())
        mover.SetParent(&root->GetNode(), Keep::World);

    const Tween flight = TweenLocalPosition(mover, mover.WorldToParent(Target->WorldPosition()), TotalTime);
    flight.SetEase(Ease).OnComplete(std::move(onComplete));
    if (!KeepRawNode) return;
    flight.OnComplete([copy = Handle(mover.GetComponent<UIMoveTo>())] {
        if (copy) copy->DestroyComponent();
    });
}

}  // namespace KDX
