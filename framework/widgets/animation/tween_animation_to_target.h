#pragma once

#include <optional>

#include "framework/core/view/view_interface.h"
#include "framework/widgets/animation/tween_animation_setting.h"
#include "platform/motion/tween.h"
#include "platform/scene/node.h"

namespace KDX {

/// Plays steps of moving, scaling and tinting, each time from the state in which its node started.
class TweenAnimationToTarget : public Component {
public:
    static void Describe(TypeBuilder<TweenAnimationToTarget>& type);

    /// What is given replaces the settings and the target; with a target, the last step moves there.
    /// Throws a `KDXEngineException` while it is playing.
    void Play(std::optional<TweenAnimationSetting> setting = std::nullopt, const IView* moveToTarget = nullptr);

    bool IsPlaying() const { return tween_.IsActive(); }
    /// The last play ran to its end.
    bool IsComplete() const { return tween_.IsComplete(); }

    TweenAnimationSetting DSetting;
    Handle<Node> LastMoveToTarget;

protected:
    void OnStart() override;

private:
    struct Pose {
        Vec3 position;
        Vec3 scale;
        Color color;
    };

    /// Taken when it is first needed, which may be before the start.
    const Pose& RawPose();
    Tween MakeStep(const TweenStepSetting& step) const;
    void Finish() const;

    std::optional<Pose> rawPose_;
    Tween tween_;
};

}  // namespace KDX
