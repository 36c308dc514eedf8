/*
 * Plays a popup's entrance when it is enabled and its exit in Dismiss. Both fade the node's
 * CanvasGroup through FadeTo and scale the panel if there is one, in unscaled time. The end of the
 * exit's fade destroys the node.
 */
#include "platform/ui/canvas/popup_motion.h"

#include "platform/motion/tweens.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas/canvas_group.h"

namespace platform {
namespace {

constexpr float kFadeSeconds = 0.16F;
constexpr float kSpringSeconds = 0.28F;
constexpr float kSmallScale = 0.88F;

Tween FadeTo(CanvasGroup& group, float alpha) {
    // A dismissal may come during the entrance; without this, two fades would write the same
    // alpha.
    KillTweensOf(group);
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, kFadeSeconds).SetUnscaled();
}

}  // namespace

REFLECT(PopupMotion) {
    type.Base<Component>();
    type.Field("panel", &PopupMotion::panel_);
}

void PopupMotion::OnEnable() {
    auto& group = GetNode().GetOrAddComponent<CanvasGroup>();
    group.SetAlpha(0);
    FadeTo(group, 1);
    if (!panel_) return;
    panel_->SetLocalScale(Vec3(kSmallScale));
    TweenScale(*panel_, 1, kSpringSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

void PopupMotion::Dismiss(Node& node) {
    const PopupMotion* const motion = node.GetComponent<PopupMotion>();
    if (!motion || !motion->IsActiveAndEnabled()) {
        node.Destroy();
        return;
    }
    // OnEnable added the group if the node had none, so it is required here, not created.
    auto& group = node.RequireComponent<CanvasGroup>();
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    FadeTo(group, 0).OnComplete([&node] { node.Destroy(); });
    if (motion->panel_) TweenScale(*motion->panel_, kSmallScale, kFadeSeconds).SetEase(Ease::InQuad).SetUnscaled();
}

}  // namespace platform
