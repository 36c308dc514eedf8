#pragma once

#include <memory>

#include "framework/prelude.h"
#include "platform/motion/tween.h"
#include "platform/tasks/task.h"

namespace KDX {

/// A running animation.
class AnimationToken {
public:
    virtual ~AnimationToken() = default;

    virtual bool IsComplete() const = 0;
    /// Stops it where it is, after which it counts as complete.
    virtual void Cancel() = 0;
};

using AnimationTokenPtr = std::shared_ptr<AnimationToken>;

class TweenToken final : public AnimationToken {
public:
    explicit TweenToken(Tween tween) : tween_(std::move(tween)) {}

    /// Also when the tween has died with its node.
    bool IsComplete() const override { return tween_.IsComplete() || !tween_.IsActive(); }
    void Cancel() override { tween_.Kill(); }

private:
    Tween tween_;
};

}  // namespace KDX
