#include "platform/motion/tween_state.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/base/console.h"

namespace platform {
namespace {

/// Keeps a tween of exactly n frames from needing one more because of rounding.
constexpr double kTimeTolerance = 1e-5;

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
    if (delay > kTimeTolerance) return;
    Seek(position_ + seconds - waited);
}

void TweenState::Seek(double position) {
    if (!IsActive()) return;

    const bool atEnd = position >= TotalDuration() - kTimeTolerance;
    position_ = atEnd ? TotalDuration() : std::max(position, 0.0);
    const double loop = atEnd ? loops - 1 : std::floor(position_ / duration);
    double progress = atEnd ? 1 : position_ / duration - loop;
    if (loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1) progress = 1 - progress;

    // The start value is read as late as this, so that a delayed tween sets out from where its target is then.
    if (!std::exchange(begun_, true) && begin) apply_ = begin();
    if (apply_) apply_(ApplyEase(ease, static_cast<float>(progress)));
    SeekItems(progress * duration, loop);
    if (onUpdate && IsActive()) console::RunGuarded(onUpdate);

    const bool justCompleted = atEnd && !complete_ && IsActive();
    complete_ = atEnd;
    if (atEnd && !backwards) playing = false;
    if (!justCompleted) return;
    if (autoKill && !nested) killed_ = true;
    if (onComplete) console::RunGuarded(std::function(onComplete));
}

void TweenState::SeekItems(double time, double loop) {
    if (loop > itemLoop_ && loopType == LoopType::Restart) {
        SeekItemsTo(duration);
        SeekItemsTo(-1);
    }
    itemLoop_ = loop;
    SeekItemsTo(time);
}

void TweenState::SeekItemsTo(double time) {
    const auto seek = [&](const Item& item) {
        TweenState& tween = *item.tween;
        const double local = time - item.start;
        // An item is left alone before its start and after its end, so that it does not fight its neighbours.
        const bool reached = local >= -kTimeTolerance;
        const bool settled = reached ? tween.complete_ && local >= tween.TotalDuration()
                                     : !tween.begun_ || (tween.position_ == 0 && !tween.complete_);
        if (!settled && !killed_) tween.Seek(local);
    };
    if (time >= std::exchange(itemTime_, time)) {
        std::ranges::for_each(items, seek);
    } else {
        std::for_each(items.rbegin(), items.rend(), seek);
    }
}

void TweenState::Kill(bool complete) {
    if (complete) Seek(TotalDuration());
    killed_ = true;
}

}  // namespace platform
