#include "platform/motion/motion_system.h"

#include <algorithm>

#include "platform/base/console.h"
#include "platform/host/services.h"
#include "platform/motion/tween_state.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/time/frame_clock.h"

namespace platform {
namespace {

/// The node of a node or component, which lives at least as long as its owner.
const Node* NodeOf(const Object* owner) {
    if (const auto* const node = dynamic_cast<const Node*>(owner)) return node;
    if (const auto* const component = dynamic_cast<const Component*>(owner)) return &component->GetNode();
    return nullptr;
}

/// The layer of the node while its owner lives, or else the one given at the start.
Layer LayerOf(const Object* owner, const Node* node, Layer layer) {
    return owner && node ? node->GetLayer() : layer;
}

}  // namespace

void MotionSystem::Add(std::shared_ptr<TweenState> tween) {
    const Object* const owner = tween->owner.Get();
    tweens_.push_back({.state = std::move(tween), .node = NodeOf(owner), .layer = CurrentLayer()});
}

void MotionSystem::Add(IAnimated& animated) {
    const auto found =
        std::ranges::find_if(animated_, [&](const Animated& entry) { return entry.animated.Get() == &animated; });
    if (found != animated_.end()) {
        found->isAsleep = false;
        return;
    }
    animated_.push_back({.animated = &animated, .node = NodeOf(&animated), .layer = CurrentLayer()});
    hasNew_ = true;
}

void MotionSystem::KillTweensOf(const Object& owner, bool complete) {
    // By index here and below: callbacks start further tweens, and those wait for the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i].state;
        if (tween.owner == &owner && !tween.nested) tween.Kill(complete);
    }
}

void MotionSystem::Advance() {
    const RunningLayers runs;
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        const std::shared_ptr<TweenState>& state = tweens_[i].state;
        if (state->nested) continue;
        TweenState& tween = *state;  // The list may grow meanwhile.
        runs.Step(LayerOf(tween.owner.Get(), tweens_[i].node, tweens_[i].layer), [&] {
            try {
                tween.Advance(tween.unscaled ? Time().ExactUnscaledDelta() : Time().ExactDelta());
            } catch (...) {
                console::ReportCurrentException();
                tween.Kill(false);
            }
        });
    }
    // They die once the list is whole again: what their callbacks hold may start or kill tweens as it goes.
    std::vector<std::shared_ptr<TweenState>> spent;
    std::erase_if(tweens_, [&](Tween& entry) {
        // A kept tween that nobody can reach any more will never play again.
        const TweenState& tween = *entry.state;
        const bool isForgotten = !tween.playing && entry.state.use_count() == 1;
        if (!tween.nested && tween.IsActive() && !isForgotten) return false;
        spent.push_back(std::move(entry.state));
        return true;
    });

    for (std::size_t i = 0, count = animated_.size(); i < count; ++i) {
        if (animated_[i].isAsleep) continue;
        IAnimated* const animated = animated_[i].animated;
        if (!animated) continue;
        bool isBusy = true;
        runs.Step(LayerOf(animated, animated_[i].node, animated_[i].layer),
                  [&] { console::RunGuarded([&] { isBusy = animated->AdvanceAnimation(Time().ExactDelta()); }); });
        if (!isBusy) animated_[i].isAsleep = true;
    }
    // Those asleep are let be, but for a look now and then, so that the list does not grow without end.
    const bool isWeeding = std::exchange(hasNew_, false);
    std::erase_if(animated_,
                  [isWeeding](const Animated& entry) { return (isWeeding || !entry.isAsleep) && !entry.animated; });
}

}  // namespace platform
