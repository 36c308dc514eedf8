#include "framework/widgets/animation/tween_animation_to_target.h"

#include "framework/core/exceptions.h"
#include "framework/core/view/canvas_view.h"
#include "platform/motion/tweens.h"
#include "platform/reflection/reflect.h"
#include "platform/ui/graphics/image.h"

namespace KDX {

REFLECT(TweenAnimationToTarget) {
    type.Base<Component>();
    type.Field("DSetting", &TweenAnimationToTarget::DSetting);
    type.Field("LastMoveToTarget", &TweenAnimationToTarget::LastMoveToTarget);
}

void TweenAnimationToTarget::OnStart() {
    RawPose();
    if (!GetNode().GetComponent<IView>()) GetNode().AddComponent<CanvasView>();
    if (DSetting.AutoPlay && !IsPlaying()) Play();
}

const TweenAnimationToTarget::Pose& TweenAnimationToTarget::RawPose() {
    const Node& node = GetNode();
    const auto* const image = node.GetComponent<Image>();
    if (!rawPose_) rawPose_ = {node.LocalPosition(), node.LocalScale(), image ? image->GetColor() : kWhite};
    return *rawPose_;
}

void TweenAnimationToTarget::Play(std::optional<TweenAnimationSetting> setting, const IView* moveToTarget) {
    if (!IsActiveAndEnabled()) return;
    if (IsPlaying()) throw KDXEngineException("Invalid repeated call");
    if (moveToTarget) LastMoveToTarget = &moveToTarget->Transform();
    if (setting) DSetting = std::move(*setting);

    Node& node = GetNode();
    node.SetLocalPosition(RawPose().position);
    node.SetLocalScale(RawPose().scale);
    if (auto* const image = node.GetComponent<Image>()) image->SetColor(RawPose().color);

    tween_ = {};
    if (DSetting.Setting.empty()) return;
    if (LastMoveToTarget) {
        DSetting.Setting.back().Move.TargetLocalPosition = node.WorldToParent(LastMoveToTarget->WorldPosition());
    }
    const Sequence steps(*this);
    for (const TweenStepSetting& step : DSetting.Setting) steps.Append(MakeStep(step));
    tween_ = steps.OnComplete([this] { Finish(); });
}

Tween TweenAnimationToTarget::MakeStep(const TweenStepSetting& step) const {
    Node& node = GetNode();
    Sequence parts(*this);
    if (step.Move.Enable)
        parts.Join(TweenLocalPosition(node, step.Move.TargetLocalPosition, step.TotalTime).SetEase(step.Move.Ease));
    if (step.Scale.Enable)
        parts.Join(TweenScale(node, step.Scale.TargetLocalScale, step.TotalTime).SetEase(step.Scale.Ease));
    if (auto* const image = node.GetComponent<Image>(); image && step.Color.Enable) {
        parts.Join(TweenProperty(*image, &Graphic::GetColor, &Graphic::SetColor, step.Color.TargetColor, step.TotalTime)
                       .SetEase(step.Color.Ease));
    }
    return parts;
}

void TweenAnimationToTarget::Finish() const {
    auto* const view = GetNode().GetComponent<IView>();
    if (view && DSetting.AutoDestroy) MvcmvObjectExtentions::SetExpired(*view, true);
}

}  // namespace KDX
