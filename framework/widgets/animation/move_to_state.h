#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"

namespace KDX {

/// The base of the framework's state behaviours.
class AnimatorStateBase : public AnimatorStateBehaviour {
public:
    static void Describe(TypeBuilder<AnimatorStateBase>& type);
};

/// Over the length of its state, moves the animator's node to a named node of the window that it is in.
class MoveToState : public AnimatorStateBase {
public:
    static void Describe(TypeBuilder<MoveToState>& type);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) override {
        tween_.Kill();
    }

private:
    std::string moveToTargetName_;
    Ease ease_ = Ease::Linear;
    Tween tween_;
};

}  // namespace KDX
