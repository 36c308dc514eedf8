#include "platform/motion/tween_state.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/base/console.h"
#include "platform/time/frame_clock.h"

namespace platform {
namespace {

/// Keeps a tween of exactly n frames from needing one more because of rounding: the least of the tolerance of a time
/// that frames add up to (`FrameClock::Tolerance`), as a tween's times are `float`.
constexpr double kTimeTolerance = 1e-5;

double ToleranceOf(double seconds) {
    return std::max(kTimeTolerance, FrameClock::Tolerance(seconds));
}

}  // namespace

void TweenState::Advance(double seconds) {
    if (!IsActive() || !playing) return;

    if (backwards) {
        Seek(position_ - seconds);
        if (position_ == 0 && backwards) playing = false;
        return;
    }
    const double waited = std::min(delay, seconds);
    delay -= waited;
    delayed_ += waited;
    if (delay > ToleranceOf(delayed_ + delay)) return;
    Seek(position_ + seconds - waited);
}

void TweenState::Seek(double position) {
    if (!IsActive()) return;

    const unsigned seek = ++latestSeek_;
    const bool atEnd = position >= TotalDuration() - ToleranceOf(TotalDuration());
    position_ = atEnd ? TotalDuration() : std::max(position, 0.0);
    const double loopsPlayed = duration > 0 ? position_ / duration : 0;
    const double loop = atEnd ? loops - 1 : std::floor(loopsPlayed);
    double progress = atEnd ? 1 : loopsPlayed - loop;
    if (loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1) progress = 1 - progress;

    // The start value is read as late as this, so that a delayed tween sets out from where its target is then.
    if (!std::exchange(begun_, true) && begin) apply_ = begin();
    if (apply_) apply_(ApplyEase(ease, static_cast<float>(progress)));
    SeekItems(progress * duration, loop, seek);
    if (seek == latestSeek_) NotifyUpdate();
    if (seek != latestSeek_) return;

    const bool justCompleted = atEnd && !complete_ && IsActive();
    complete_ = atEnd;
    if (atEnd && !backwards) playing = false;
    if (!justCompleted) return;
    if (autoKill && !nested) killed_ = true;
    if (onComplete) console::RunGuarded(std::function(onComplete));
}

void TweenState::NotifyUpdate() {
    // A callback that completes its own tween must not be called from within itself.
    if (!onUpdate || !IsActive() || std::exchange(notifying_, true)) return;
    console::RunGuarded(onUpdate);
    notifying_ = false;
}

void TweenState::SeekItems(double time, double loop, unsigned seek) {
    if (loop > std::exchange(itemLoop_, loop) && loopType == LoopType::Restart) {
        SeekItemsTo(duration, seek);
        SeekItemsTo(-1, seek);
    }
    SeekItemsTo(time, seek);
}

void TweenState::SeekItemsTo(double time, unsigned seek) {
    if (seek != latestSeek_) return;

    const auto seekItem = [&](const Item& item) {
        TweenState& tween = *item.tween;
        const double local = time - item.start;
        // An item is left alone before its start and after its end, so that it does not fight its neighbours.
        const bool reached = local >= -kTimeTolerance;
        const bool settled = reached ? tween.complete_ && local >= tween.TotalDuration()
                                     : !tween.begun_ || (tween.position_ == 0 && !tween.complete_);
        if (!settled && !killed_ && seek == latestSeek_) tween.Seek(local);
    };
    if (time >= std::exchange(itemTime_, time)) {
        std::ranges::for_each(items, seekItem);
    } else {
        std::for_each(items.rbegin(), items.rend(), seekItem);
    }
}

void TweenState::Kill(bool complete) {
    if (complete) Seek(TotalDuration());
    killed_ = true;
}

}  // namespace platform
