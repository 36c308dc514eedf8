/*
 * Builds and controls tweens through light handles on a shared state, which the motion system
 * moves on frame by frame. The setters and controls pass through one gate that ignores an empty or
 * dead tween, so chains need no checks. A sequence is a tween with nothing to change itself but a
 * list of items sorted by start; what is put into it stops being stepped by the system and
 * stretches the sequence's duration to cover it.
 */
#include "platform/motion/tween.h"

#include <algorithm>

#include "platform/host/services.h"
#include "platform/motion/motion_system.h"
#include "platform/motion/tween_state.h"

namespace platform {
namespace {

// Wraps the earlier callbacks and the new one in a single function, oldest first. An empty one is
// dropped, so that the wrapper never calls an empty function. If an earlier one throws, the later
// ones do not run.
void Chain(std::function<void()>& callbacks, std::function<void()> next) {
    if (!next) return;
    if (!callbacks) {
        callbacks = std::move(next);
        return;
    }
    callbacks = [first = std::move(callbacks), second = std::move(next)] {
        first();
        second();
    };
}

}  // namespace

Tween::Tween(const Object& owner, float seconds, Begin begin) : state_(std::make_shared<TweenState>()) {
    state_->owner = &owner;
    state_->duration = std::max(seconds, 0.0F);
    state_->ease = kDefaultEase;
    state_->begin = std::move(begin);
    // The system shares the state, which is why the tween plays on after its handles are dropped.
    PerRun<MotionSystem>().Add(state_);
}

template <class Change>
const Tween& Tween::With(Change change) const {
    // A callback may drop this very copy.
    if (const auto state = state_; state && state->IsActive()) change(*state);
    return *this;
}

const Tween& Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

const Tween& Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.0F); });
}

const Tween& Tween::SetLoops(int loops, LoopType type) const {
    return With([&](TweenState& state) {
        // So -1 becomes endless, 0 becomes 1 and 3 stays 3.
        state.loops = loops < 0 ? kEndlessLoops : std::max(loops, 1);
        state.loopType = type;
    });
}

const Tween& Tween::SetAutoKill(bool autoKill) const {
    return With([&](TweenState& state) { state.autoKill = autoKill; });
}

const Tween& Tween::SetUnscaled() const {
    return With([](TweenState& state) { state.unscaled = true; });
}

const Tween& Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& state) { Chain(state.onComplete, std::move(callback)); });
}

const Tween& Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenState& state) { Chain(state.onUpdate, std::move(callback)); });
}

void Tween::Play() const {
    With([](TweenState& state) { state.playing = true; });
}

void Tween::PlayForward() const {
    With([](TweenState& state) { state.backwards = false; }).Play();
}

void Tween::PlayBackwards() const {
    With([](TweenState& state) { state.backwards = true; }).Play();
}

void Tween::Pause() const {
    With([](TweenState& state) { state.playing = false; });
}

void Tween::Goto(float seconds) const {
    With([&](TweenState& state) {
        // Cleared before the seek, so that no delay is left to wait out after the jump.
        state.delay = 0;
        state.Seek(seconds);
    });
}

void Tween::Complete() const {
    With([](TweenState& state) { state.Seek(state.TotalDuration()); });
}

void Tween::Kill(bool complete) const {
    With([&](TweenState& state) { state.Kill(complete); });
}

bool Tween::IsActive() const {
    return state_ && state_->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && state_->playing;
}

bool Tween::IsComplete() const {
    return state_ && state_->IsComplete();
}

float Tween::Duration() const {
    return state_ ? static_cast<float>(state_->duration) : 0;
}

// Starts with no length; the tweens put into it give it one.
Sequence::Sequence(const Object& owner) : Tween(owner, 0, nullptr) {}

// Notes the present end as the place for later joins. After tweens of 1 and 0.5 seconds the mark
// is 1 and the duration 1.5; joining one of 2 seconds starts it at 1 and moves the end to 3, where
// the next append begins.
const Sequence& Sequence::Append(const Tween& tween) const {
    *lastAppendTime_ = Duration();
    return Join(tween);
}

const Sequence& Sequence::Join(const Tween& tween) const {
    return Insert(*lastAppendTime_, tween);
}

const Sequence& Sequence::Insert(float time, const Tween& tween) const {
    if (!IsActive() || !tween.IsActive()) return *this;

    TweenState& item = *tween.state_;
    // From now on the motion system skips this tween and drops it from its list, so the sequence's
    // item keeps it alive.
    item.nested = true;
    // The delay becomes part of the place: inserted at 1 with a delay of 0.5, the tween starts at
    // 1.5. Delay and total duration are read only here, so set delay and loops before inserting.
    const double start = time + item.delay;
    // The upper bound puts a tween after those with the same start, so that they keep the order in
    // which they were inserted.
    const auto place = std::ranges::upper_bound(state_->items, start, {}, &TweenState::Item::start);
    state_->items.insert(place, {start, tween.state_});
    state_->duration = std::max(state_->duration, start + item.TotalDuration());
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    // A tween with nothing to apply: its length alone moves the end back.
    return IsActive() ? Append(Tween(*state_->owner, seconds, nullptr)) : *this;
}

const Sequence& Sequence::AppendCallback(std::function<void()> callback) const {
    // It takes no time, so what is appended next starts at the same moment, but comes later in the
    // list.
    return IsActive() ? Append(DelayedCall(*state_->owner, 0, std::move(callback))) : *this;
}

Tween DelayedCall(const Object& owner, float seconds, std::function<void()> callback) {
    // The chain yields a reference to the temporary; returning by value copies the handle before
    // that temporary goes.
    return Tween(owner, seconds, nullptr).OnComplete(std::move(callback));
}

void KillTweensOf(const Object& owner, bool complete) {
    PerRun<MotionSystem>().KillTweensOf(owner, complete);
}

}  // namespace platform
