#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/host/services.h"
#include "platform/motion/tween.h"

namespace platform {

/// What a `Tween` refers to. A plain tween applies its progress; a sequence seeks its items.
class TweenState {
public:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenState> tween;
    };

    bool IsActive() const { return !killed_ && owner; }
    bool IsComplete() const { return complete_; }
    double TotalDuration() const { return duration * loops; }
    double Position() const { return position_; }

    void Advance(double seconds);
    /// Shows the state at that time, across all loops, and runs the callbacks that are due.
    void Seek(double position);
    void Kill(bool complete);

    Handle<const Object> owner;
    Tween::Begin begin;
    std::vector<Item> items;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool autoKill = true;
    bool unscaled = false;
    bool nested = false;
    bool playing = true;
    bool backwards = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

private:
    void SeekItems(double time, double loop, unsigned seek);
    void SeekItemsTo(double time, unsigned seek);
    void NotifyUpdate();

    Tween::Apply apply_;
    double position_ = 0;
    /// How much of the delay has passed.
    double delayed_ = 0;
    double itemTime_ = 0;
    double itemLoop_ = 0;
    /// Numbers the seeks: one gives way when a callback of its own has begun another.
    unsigned latestSeek_ = 0;
    bool notifying_ = false;
    bool begun_ = false;
    bool complete_ = false;
    bool killed_ = false;
};

}  // namespace platform
