#pragma once

#include <memory>
#include <vector>

#include "platform/base/handle.h"

namespace platform {

class TweenState;

/// A component that the motion step moves on, whether its node is shown or not.
class IAnimated : public virtual Object {
public:
    virtual void AdvanceAnimation(float seconds) = 0;
};

/// The frame's motion step: all tweens in the order of their start, then the clip players and animators.
class MotionSystem {
public:
    void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
    /// For as long as it lives. Adding it again changes nothing.
    void Add(IAnimated& animated);

    void KillTweensOf(const Object& owner, bool complete);
    void Advance();

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::vector<Handle<IAnimated>> animated_;
};

}  // namespace platform
