#include "platform/motion/motion_system.h"

#include <algorithm>

#include "platform/base/console.h"
#include "platform/host/services.h"
#include "platform/motion/tween_state.h"
#include "platform/time/frame_clock.h"

namespace platform {

void MotionSystem::Add(IAnimated& animated) {
    if (std::ranges::find(animated_, &animated, &Handle<IAnimated>::Get) == animated_.end()) {
        animated_.emplace_back(&animated);
    }
}

void MotionSystem::KillTweensOf(const Object& owner, bool complete) {
    // By index here and below: callbacks start further tweens, and those wait for the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (tween.owner == &owner && !tween.nested) tween.Kill(complete);
    }
}

void MotionSystem::Advance() {
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (tween.nested) continue;
        try {
            tween.Advance(tween.unscaled ? Time().UnscaledDelta() : Time().Delta());
        } catch (...) {
            console::ReportCurrentException();
            tween.Kill(false);
        }
    }
    std::erase_if(tweens_, [](const auto& tween) {
        // A kept tween that nobody can reach any more will never play again.
        return tween->nested || !tween->IsActive() || (!tween->playing && tween.use_count() == 1);
    });

    for (std::size_t i = 0, count = animated_.size(); i < count; ++i) {
        IAnimated* const animated = animated_[i];
        if (animated) console::RunGuarded([&] { animated->AdvanceAnimation(Time().Delta()); });
    }
    std::erase_if(animated_, [](const auto& animated) { return !animated; });
}

}  // namespace platform
