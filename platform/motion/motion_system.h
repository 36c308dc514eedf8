#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/handle.h"
#include "platform/host/services.h"

namespace platform {

class TweenState;

/// A component that the motion step moves on, whether its node is shown or not.
class IAnimated : public virtual Object {
public:
    /// False when it has nothing to do until it is added again: till then the motion step passes it by.
    virtual bool AdvanceAnimation(float seconds) = 0;
};

/// The frame's motion step of the current layer: its tweens in the order of their start, then its clip players and
/// animators. Each follows the layer of its owner's node at each step, wherever the node moves; one whose owner is no
/// node or component stays in the layer in which it was added.
class MotionSystem {
public:
    void Add(std::shared_ptr<TweenState> tween);
    /// For as long as it lives. Adding it again keeps its place, and wakes it if it has nothing to do.
    void Add(IAnimated& animated);

    void KillTweensOf(const Object& owner, bool complete);
    void Advance();

private:
    struct Animated {
        Handle<IAnimated> animated;
        bool isAsleep = false;
        StepMark stepped;
    };

    struct Lane {
        std::vector<std::shared_ptr<TweenState>> tweens;
        std::vector<Animated> animated;
        /// Whether one was added since the list was last cleared of the destroyed, asleep ones included.
        bool hasNew = false;
    };

    Lane& LaneOf(const Object* owner);
    void FollowMovedNodes();

    std::array<Lane, kLayerCount> lanes_;
    std::uint64_t layerRevision_ = 0;
};

}  // namespace platform
