#pragma once

#include <memory>
#include <vector>

#include "platform/base/handle.h"
#include "platform/host/services.h"

namespace platform {

class Node;
class TweenState;

/// A component that the motion step moves on, whether its node is shown or not.
class IAnimated : public virtual Object {
public:
    /// By the frame's full length. False when it has nothing to do until it is added again: till then the motion step
    /// passes it by.
    virtual bool AdvanceAnimation(double seconds) = 0;
};

/// The frame's motion step: one pass over the tweens in the order of their start, then one over the clip players and
/// animators. Each asks for its owner's layer as it steps, wherever the owner's node has moved, and steps with that
/// layer current and by its clock, or stands still while that layer does not run; one whose owner is no node or
/// component keeps the layer in which it was added. They count by the frame's full length, with a tolerance that grows
/// with their length as a wait's does, so that one of exactly n frames' time ends on the nth, up to about a million
/// frames: beyond, the tolerance is more than a frame.
class MotionSystem {
public:
    void Add(std::shared_ptr<TweenState> tween);
    /// For as long as it lives. Adding it again keeps its place, and wakes it if it has nothing to do.
    void Add(IAnimated& animated);

    void KillTweensOf(const Object& owner, bool complete);
    void Advance();

private:
    struct Tween {
        std::shared_ptr<TweenState> state;
        /// The node of its owner, good while the owner lives, or else null.
        const Node* node = nullptr;
        Layer layer = Layer::App;
    };

    struct Animated {
        Handle<IAnimated> animated;
        const Node* node = nullptr;
        Layer layer = Layer::App;
        bool isAsleep = false;
    };

    std::vector<Tween> tweens_;
    std::vector<Animated> animated_;
    /// Whether one was added since the list was last cleared of the destroyed, asleep ones included.
    bool hasNew_ = false;
};

}  // namespace platform
