#include "framework/widgets/animation/move_to_state.h"

#include "framework/core/log/log.h"
#include "framework/core/view/view_utils.h"
#include "framework/views/windows/window.h"
#include "platform/motion/tweens.h"
#include "platform/reflection/reflect.h"

namespace KDX {

REFLECT(AnimatorStateBase) {
    type.Base<AnimatorStateBehaviour>();
}

REFLECT(MoveToState) {
    type.Base<AnimatorStateBase>();
    type.Field("MoveToTargetName", &MoveToState::moveToTargetName_);
    type.Field("Ease", &MoveToState::ease_);
}

void MoveToState::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int /*layer*/) {
    Log::Assert(!moveToTargetName_.empty(), "{0} is null in MoveToState", moveToTargetName_);
    Node& node = animator.GetNode();
    Window* const window = node.GetComponentInParent<Window>();
    Log::Assert(window != nullptr, "animator的父节点中没有包含Window");
    const IView* const target = ViewUtils::GetChild(window, moveToTargetName_);
    Log::Assert(target != nullptr, "未在{0}的子节点中找到 {1}", window->UIViewName(), moveToTargetName_);

    const Vec3 place = node.WorldToParent(target->Transform().WorldPosition());
    tween_ = TweenLocalPosition(node, place, state.speed > 0 ? state.length / state.speed : 0).SetEase(ease_);
}

}  // namespace KDX
