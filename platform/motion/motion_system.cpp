#include "platform/motion/motion_system.h"

#include <algorithm>

#include "platform/base/console.h"
#include "platform/host/services.h"
#include "platform/motion/tween_state.h"
#include "platform/time/frame_clock.h"

namespace platform {
namespace {

void DropSpent(std::vector<std::shared_ptr<TweenState>>& tweens) {
    // They die once the list is whole again: what their callbacks hold may start or kill tweens as it goes.
    std::vector<std::shared_ptr<TweenState>> spent;
    for (auto& tween : tweens) {
        // A kept tween that nobody can reach any more will never play again.
        const bool isForgotten = !tween->playing && tween.use_count() == 1;
        if (tween->nested || !tween->IsActive() || isForgotten) spent.push_back(std::move(tween));
    }
    std::erase(tweens, nullptr);
}

}  // namespace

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
    DropSpent(tweens_);

    for (std::size_t i = 0, count = animated_.size(); i < count; ++i) {
        IAnimated* const animated = animated_[i];
        if (animated) console::RunGuarded([&] { animated->AdvanceAnimation(Time().Delta()); });
    }
    std::erase_if(animated_, [](const auto& animated) { return !animated; });
}

}  // namespace platform
