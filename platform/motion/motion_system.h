#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/base/handle.h"
#include "platform/host/services.h"

namespace platform {

class TweenState;

/// A component that the motion step moves on, whether its node is shown or not.
class IAnimated : public virtual Object {
public:
    virtual void AdvanceAnimation(float seconds) = 0;
};

/// The frame's motion step of the current layer: its tweens in the order of their start, then its clip players and
/// animators. Each belongs to the layer of its owner's node, or else to the layer in which it was added.
class MotionSystem {
public:
    void Add(std::shared_ptr<TweenState> tween);
    /// For as long as it lives. Adding it again changes nothing.
    void Add(IAnimated& animated);

    void KillTweensOf(const Object& owner, bool complete);
    void Advance();

private:
    struct Lane {
        std::vector<std::shared_ptr<TweenState>> tweens;
        std::vector<Handle<IAnimated>> animated;
    };

    Lane& LaneOf(const Object* owner);

    std::array<Lane, kLayerCount> lanes_;
};

}  // namespace platform
