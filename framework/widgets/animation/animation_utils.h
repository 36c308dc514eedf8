#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/core/view/view_interface.h"
#include "framework/widgets/animation/animation_token.h"
#include "platform/motion/animator.h"
#include "platform/ui/controls/slider.h"

namespace KDX {

namespace AnimationExtentions {

Task<> GetCompleteWaitor(AnimationTokenPtr token);
/// Glides the slider to the value; the task is a wait of the same length.
Task<> SetValue(platform::Slider& slider, float value, float duration);

}  // namespace AnimationExtentions

struct TweenOptions {
    Ease ease = Ease::Linear;
    std::function<void()> onComplete;
    int loop = 1;
};

/// Hears the end of a clip that raises "AnimatorStateClipEndFrame", for as long as `owner` lives.
struct ClipEndListener {
    Handle<const Object> owner;
    std::function<void(IView* view, const std::string& args)> callback;
};

struct AnimatorOptions {
    int layer = 0;
    /// The view moves under this one first, keeping its place on the screen.
    Handle<IView> playInLayer;
    /// A copy of the view plays instead.
    bool isClone = false;
    /// Replaces an earlier listener of the same owner. Needs an `AnimatorStateCompleteHandler` on the node.
    ClipEndListener onClipEnd;
};

namespace AnimationUtils {

Tween LocalMoveToTween(const IView& view, Vec3 localEndPos, float duration, const TweenOptions& options = {});
/// To where the target is now.
Tween LocalMoveToTween(const IView& view, const IView& target, float duration, const TweenOptions& options = {});
Tween ScalToTween(const IView& view, Vec3 scale, float duration, const TweenOptions& options = {});
/// By that many degrees about the view's own axes.
Tween RotationToTween(const IView& view, Vec3 endValue, float duration, const TweenOptions& options = {});

// The same, as tokens.
AnimationTokenPtr LocalMoveTo(const IView& view, Vec3 localEndPos, float duration, const TweenOptions& options = {});
AnimationTokenPtr LocalMoveTo(const IView& view, const IView& target, float duration, const TweenOptions& options = {});
AnimationTokenPtr ScalTo(const IView& view, Vec3 scale, float duration, const TweenOptions& options = {});

/// Until the tween has completed or is gone.
Task<> WaitComplete(const Tween& tween);

/// The length of the animator's clip of that name; 0, and a warning, when it has none.
int GetClipTotalTimeMS(const Animator& animator, std::string_view stateName);
void PlayAnimator(IView& view, std::string_view animatorName, const AnimatorOptions& options = {});
/// On the view's child of that name, or with an empty name on the view.
void PlayAnimator(IView& view, std::string_view nodeName, std::string_view animatorName,
                  const AnimatorOptions& options = {});

// These play the view's `TweenAnimationToTarget`, and throw a `KDXEngineException` when it has none.
void PlayTween(const IView* view);
/// The wait also ends when the animation is killed or its node dies.
Task<> PlayTweenAndWaitComplete(const IView* view, const IView* moveToTarget = nullptr);

}  // namespace AnimationUtils
}  // namespace KDX
