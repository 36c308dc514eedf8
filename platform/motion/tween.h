#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "platform/base/handle.h"
#include "platform/motion/ease.h"

namespace platform {

class TweenState;

enum class LoopType { Restart, Yoyo };

inline constexpr int kEndlessLoops = std::numeric_limits<int>::max();

/// A value changing over time. It plays by itself from the next motion step on, also on hidden nodes, and is
/// built by chaining: `TweenScale(node, 2, 0.3F).SetEase(Ease::OutBack).OnComplete(...)`.
///
/// Copies refer to the same tween, and dropping them does not stop it. It dies silently with its owner; a
/// callback that uses any other object needs a handle or `WhileAlive`. Every operation on an empty or
/// killed tween does nothing. When several tweens drive one value the later wins, and all of them complete.
class Tween {
public:
    using Apply = std::function<void(float easedProgress)>;
    /// Runs when the tween first moves: the moment to read the start value.
    using Begin = std::function<Apply()>;

    Tween() = default;
    /// See tweens.h for the usual kinds.
    Tween(const Object& owner, float seconds, Begin begin);

    const Tween& SetEase(Ease ease) const;
    const Tween& SetDelay(float seconds) const;
    /// A negative count is endless.
    const Tween& SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// With false, a finished tween stays, and can be played backwards.
    const Tween& SetAutoKill(bool autoKill) const;
    /// Ignores the time scale.
    const Tween& SetUnscaled() const;
    /// A further callback runs after the earlier ones.
    const Tween& OnComplete(std::function<void()> callback) const;
    const Tween& OnUpdate(std::function<void()> callback) const;

    /// Goes on in the present direction.
    void Play() const;
    void PlayForward() const;
    /// Stops at the start, without a callback.
    void PlayBackwards() const;
    void Pause() const;
    /// Jumps to a time, counted across the loops.
    void Goto(float seconds) const;
    /// Jumps to the end and runs the callback.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// Not killed yet.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Stays true after the tween has completed and been killed.
    bool IsComplete() const;
    /// Of one loop.
    float Duration() const;

    explicit operator bool() const { return state_ != nullptr; }

private:
    friend class Sequence;

    template <class Change>
    const Tween& With(Change change) const;

    std::shared_ptr<TweenState> state_;
};

/// Tweens and callbacks on one timeline. A tween put into it must be fresh, and no longer plays by itself.
class Sequence : public Tween {
public:
    explicit Sequence(const Object& owner);

    const Sequence& Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    const Sequence& Join(const Tween& tween) const;
    const Sequence& Insert(float time, const Tween& tween) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(std::function<void()> callback) const;

private:
    std::shared_ptr<float> lastAppendTime_ = std::make_shared<float>(0);
};

/// Calls back after that much game time, unless `owner` is destroyed or the tween killed first.
Tween DelayedCall(const Object& owner, float seconds, std::function<void()> callback);

void KillTweensOf(const Object& owner, bool complete = false);

}  // namespace platform
