/*
 * Starts animations on views and lets callers wait for their end. One path builds a tween on the
 * view's node, passes it through Configure and returns it bare or wrapped in a TweenToken. The
 * other plays what the node already carries, an Animator or a TweenAnimationToTarget. Waiting for
 * a token or a TweenAnimationToTarget polls a condition through EngineThread, so it notices an
 * animation that was stopped as well as one that ran out.
 */
#include "framework/widgets/animation/animation_utils.h"

#include "framework/core/log/log.h"
#include "framework/core/tasks/engine_thread.h"
#include "framework/core/view/view_utils.h"
#include "framework/widgets/animation/animator_state_complete_handler.h"
#include "framework/widgets/animation/tween_animation_to_target.h"
#include "platform/motion/tweens.h"

namespace KDX {

Task<> AnimationExtentions::GetCompleteWaitor(AnimationTokenPtr token) {
    // The condition owns the token, which therefore lasts as long as the wait, even if the caller
    // drops its own. The token must not be null.
    return EngineThread::WaitUntil([token = std::move(token)] { return token->IsComplete(); });
}

Task<> AnimationExtentions::SetValue(platform::Slider& slider, float value, float duration) {
    TweenProperty(slider, &platform::Slider::Value, &platform::Slider::SetValue, value, duration);
    // The wait counts time and does not look at the tween, so a tween that is stopped early does
    // not shorten it.
    return EngineThread::WaitInSecond(duration);
}

namespace AnimationUtils {
namespace {

// Every tween made below passes through here, so the options mean the same for moving, scaling and
// turning.
Tween Configure(const Tween& tween, const TweenOptions& options) {
    return tween.SetEase(options.ease).SetLoops(options.loop).OnComplete(options.onComplete);
}

TweenAnimationToTarget& AnimationOf(const IView& view) {
    auto* const animation = view.Transform().GetComponent<TweenAnimationToTarget>();
    if (!animation) throw KDXEngineException("not found TweenAnimationToTarget on " + view.ToString());
    return *animation;
}

}  // namespace

Tween LocalMoveToTween(const IView& view, Vec3 localEndPos, float duration, const TweenOptions& options) {
    return Configure(TweenLocalPosition(view.Transform(), localEndPos, duration), options);
}

Tween LocalMoveToTween(const IView& view, const IView& target, float duration, const TweenOptions& options) {
    // A local position is measured from the view's parent, so the target's world position is
    // converted first. With an unturned, unscaled parent at (10, 0, 0) and a target at (15, 0, 0),
    // the view moves to (5, 0, 0).
    return LocalMoveToTween(view, view.Transform().WorldToParent(target.Transform().WorldPosition()), duration,
                            options);
}

Tween ScalToTween(const IView& view, Vec3 scale, float duration, const TweenOptions& options) {
    return Configure(TweenScale(view.Transform(), scale, duration), options);
}

Tween RotationToTween(const IView& view, Vec3 endValue, float duration, const TweenOptions& options) {
    return Configure(TweenRotation(view.Transform(), endValue, duration, Turn::ByLocalAxes), options);
}

AnimationTokenPtr LocalMoveTo(const IView& view, Vec3 localEndPos, float duration, const TweenOptions& options) {
    return std::make_shared<TweenToken>(LocalMoveToTween(view, localEndPos, duration, options));
}

AnimationTokenPtr LocalMoveTo(const IView& view, const IView& target, float duration, const TweenOptions& options) {
    return std::make_shared<TweenToken>(LocalMoveToTween(view, target, duration, options));
}

AnimationTokenPtr ScalTo(const IView& view, Vec3 scale, float duration, const TweenOptions& options) {
    return std::make_shared<TweenToken>(ScalToTween(view, scale, duration, options));
}

Task<> WaitComplete(const Tween& tween) {
    // An empty tween is not polled; the caller gets a default Task<> instead.
    return tween ? AnimationExtentions::GetCompleteWaitor(std::make_shared<TweenToken>(tween)) : Task<>();
}

int GetClipTotalTimeMS(const Animator& animator, std::string_view stateName) {
    for (const ClipPtr& clip : animator.Clips()) {
        // The name is compared with the clips' names, and the first match wins. Seconds become
        // whole milliseconds with the rest cut off, so 1.2345 gives 1234.
        if (clip->Name() == stateName) return static_cast<int>(clip->Length() * 1000);
    }
    Log::Warn("no clip:{0}", stateName);
    return 0;
}

void PlayAnimator(IView& view, std::string_view animatorName, const AnimatorOptions& options) {
    // Everything below works on the player, so with isClone the original is neither moved nor
    // played.
    IView& player = options.isClone ? *ViewUtils::CloneTo(&view) : view;
    if (options.playInLayer) ViewUtils::SetParent(&player, options.playInLayer, true);
    player.Transform().RequireComponent<Animator>().Play(animatorName, options.layer);

    const auto& [owner, callback] = options.onClipEnd;
    // Without a callback, or with an owner that is gone, no handler is needed on the node.
    if (!owner || !callback) return;
    auto* const handler = player.Transform().GetComponent<AnimatorStateCompleteHandler>();
    Log::Assert(handler != nullptr, "not found {0} on {1}", TypeOf<AnimatorStateCompleteHandler>().FullName(),
                player.UIViewName());
    // Removing first leaves one listener for each owner, so playing twice does not call back twice
    // at one clip end.
    handler->OnAnimatorStateClipEndFrameEvent.Remove(*owner);
    handler->OnAnimatorStateClipEndFrameEvent.Add(*owner, callback);
}

void PlayAnimator(IView& view, std::string_view nodeName, std::string_view animatorName,
                  const AnimatorOptions& options) {
    PlayAnimator(nodeName.empty() ? view : ViewUtils::GetChildNotNull<IView>(&view, nodeName), animatorName, options);
}

void PlayTween(const IView* view) {
    // A null or dead view is ignored, while a live one without the component makes AnimationOf
    // throw.
    if (IsAlive(view)) AnimationOf(*view).Play();
}

Task<> PlayTweenAndWaitComplete(const IView* view, const IView* moveToTarget) {
    // There is nothing to play on a dead view, but the caller still gets a task to await, one
    // frame long.
    if (!IsAlive(view)) return EngineThread::WaitFrame();

    // A handle and not a plain pointer, because the condition below is still polled after the node
    // may have died.
    const Handle animation = &AnimationOf(*view);
    // Without a target the one from an earlier call stays in place.
    if (moveToTarget) animation->LastMoveToTarget = &moveToTarget->Transform();
    animation->Play();
    return EngineThread::WaitUntil([animation] { return !animation || !animation->IsPlaying(); });
}

}  // namespace AnimationUtils
}  // namespace KDX
