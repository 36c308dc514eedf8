#include "platform/motion/motion_system.h"

#include <algorithm>
#include <optional>

#include "platform/base/console.h"
#include "platform/host/services.h"
#include "platform/motion/tween_state.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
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

std::optional<Layer> LayerOf(const Object* owner) {
    if (const auto* const node = dynamic_cast<const Node*>(owner)) return node->GetLayer();
    if (const auto* const component = dynamic_cast<const Component*>(owner)) return component->GetNode().GetLayer();
    return std::nullopt;
}

}  // namespace

MotionSystem::Lane& MotionSystem::LaneOf(const Object* owner) {
    return lanes_[static_cast<std::size_t>(LayerOf(owner).value_or(CurrentLayer()))];
}

void MotionSystem::FollowMovedNodes() {
    const std::uint64_t revision = CurrentScene().LayerRevision();
    if (std::exchange(layerRevision_, revision) == revision) return;
    // Those whose owner is now in another layer go to the end of that layer's lane, in their order.
    const auto move = [this](auto member, auto ownerOf) {
        for (std::size_t from = 0; from < kLayerCount; ++from) {
            auto& entries = lanes_[from].*member;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const std::optional<Layer> layer = LayerOf(ownerOf(entries[i]));
                const std::size_t to = layer ? static_cast<std::size_t>(*layer) : from;
                if (to != from) {
                    (lanes_[to].*member).push_back(std::move(entries[i]));
                    continue;
                }
                if (kept != i) std::swap(entries[kept], entries[i]);
                ++kept;
            }
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
        }
    };
    move(&Lane::tweens, [](const std::shared_ptr<TweenState>& tween) -> const Object* { return tween->owner.Get(); });
    move(&Lane::animated, [](const Animated& entry) -> const Object* { return entry.animated.Get(); });
}

void MotionSystem::Add(std::shared_ptr<TweenState> tween) {
    const Object* const owner = tween->owner.Get();
    LaneOf(owner).tweens.push_back(std::move(tween));
}

void MotionSystem::Add(IAnimated& animated) {
    Lane& lane = LaneOf(&animated);
    const auto found =
        std::ranges::find_if(lane.animated, [&](const Animated& entry) { return entry.animated.Get() == &animated; });
    if (found != lane.animated.end()) {
        found->isAsleep = false;
    } else {
        lane.animated.push_back({.animated = &animated});
        lane.hasNew = true;
    }
}

void MotionSystem::KillTweensOf(const Object& owner, bool complete) {
    // By index here and below: callbacks start further tweens, and those wait for the next frame.
    for (Lane& lane : lanes_) {
        for (std::size_t i = 0, count = lane.tweens.size(); i < count; ++i) {
            TweenState& tween = *lane.tweens[i];
            if (tween.owner == &owner && !tween.nested) tween.Kill(complete);
        }
    }
}

void MotionSystem::Advance() {
    FollowMovedNodes();
    const Layer layer = CurrentLayer();
    const std::uint64_t frame = CurrentScene().Frame();
    Lane& lane = lanes_[static_cast<std::size_t>(layer)];
    // What came from the app's lane in this frame has had its step.
    for (std::size_t i = 0, count = lane.tweens.size(); i < count; ++i) {
        TweenState& tween = *lane.tweens[i];
        if (tween.nested || tween.stepped.IsSteppedAlready(frame, layer)) continue;
        try {
            tween.Advance(tween.unscaled ? Time().UnscaledDelta() : Time().Delta());
        } catch (...) {
            console::ReportCurrentException();
            tween.Kill(false);
        }
    }
    DropSpent(lane.tweens);

    for (std::size_t i = 0, count = lane.animated.size(); i < count; ++i) {
        if (lane.animated[i].isAsleep || lane.animated[i].stepped.IsSteppedAlready(frame, layer)) continue;
        IAnimated* const animated = lane.animated[i].animated;
        if (!animated) continue;
        bool isBusy = true;
        console::RunGuarded([&] { isBusy = animated->AdvanceAnimation(Time().Delta()); });
        if (!isBusy) lane.animated[i].isAsleep = true;
    }
    // Those asleep are let be, but for a look now and then, so that the list does not grow without end.
    const bool isWeeding = std::exchange(lane.hasNew, false);
    std::erase_if(lane.animated,
                  [isWeeding](const Animated& entry) { return (isWeeding || !entry.isAsleep) && !entry.animated; });
}

}  // namespace platform
