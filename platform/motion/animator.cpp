/*
 * Runs named states that each play a clip, one state at a time per layer. Play puts a new playback
 * into the layer's entry in layers_, and triggers, initial states and follow-up states all go
 * through it. AdvanceAnimation then moves the playbacks on and starts the next state when a clip
 * has ended. Code that walks layers_ relies on Play having given each entry a playback.
 */
#include "platform/motion/animator.h"

#include <fmt/format.h>

#include "platform/base/console.h"
#include "platform/host/services.h"
#include "platform/motion/clip_playback.h"
#include "platform/reflection/reflect.h"

namespace platform {

REFLECT(AnimatorStateBehaviour) {
    type.Base<Component>();
}

REFLECT(AnimatorState) {
    type.Field("clip", &AnimatorState::clip);
    type.Field("layer", &AnimatorState::layer);
    type.Field("speed", &AnimatorState::speed);
    type.Field("next", &AnimatorState::next);
    type.Field("trigger", &AnimatorState::trigger);
    type.Field("initial", &AnimatorState::initial);
    type.Field("behaviours", &AnimatorState::behaviours);
}

REFLECT(Animator) {
    type.Base<Component>();
    type.Field("states", &Animator::states_);
    type.Field("speed", &Animator::speed_);
    // A property, so that a write goes through SetMirrored and reaches the clips that are playing.
    type.Property("mirrored", &Animator::IsMirrored, &Animator::SetMirrored);
    type.Method("Play", &Animator::PlayOnFirstLayer);
    type.Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::Play(std::string_view state, int layer) {
    const auto found = states_.find(state);
    if (found == states_.end() || found->second.layer != layer) {
        console::Warning(fmt::format("{} has no state \"{}\" on layer {}", ToString(), state, layer));
        return;
    }
    // Used for a state without a clip, so that a layer's playback is never null.
    static const ClipPtr kEmptyClip = std::make_shared<Clip>("", Json::object());
    const ClipPtr& clip = found->second.clip;
    const auto playback = std::make_shared<ClipPlayback>(clip ? clip : kEmptyClip, GetNode());
    playback->SetMirrored(mirrored_);

    // Called while layers_ still has the old state, which CurrentState then reports; the enter
    // call comes after the swap and the first pose.
    NotifyBehaviours(layer, &AnimatorStateBehaviour::OnStateExit);
    const StateLayer former = std::exchange(layers_[layer], {found->first, playback});
    if (former.playback) former.playback->Stop();
    PerRun<MotionSystem>().Add(*this);
    playback->ShowPose();
    NotifyBehaviours(layer, &AnimatorStateBehaviour::OnStateEnter);
}

void Animator::ShowEndOf(std::string_view state) {
    const auto found = states_.find(state);
    if (found == states_.end() || !found->second.clip) return;
    ClipPlayback playback(found->second.clip, GetNode());
    playback.SetMirrored(mirrored_);
    playback.ShowEnd();
}

void Animator::SetMirrored(bool mirrored) {
    if (mirrored == mirrored_) return;
    mirrored_ = mirrored;
    for (auto& [index, layer] : layers_) {
        layer.playback->SetMirrored(mirrored);
        layer.playback->ShowPose();
    }
}

void Animator::SetTrigger(std::string_view trigger) {
    for (const auto& [name, state] : states_) {
        // States without a trigger store an empty one and must not match. If two states of one
        // layer share a trigger, both are entered in the order of their names, and the later one
        // stays.
        if (!trigger.empty() && state.trigger == trigger) Play(name, state.layer);
    }
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const auto found = layers_.find(layer);
    if (found == layers_.end()) return {};
    const StateLayer& current = found->second;
    return {current.state, current.playback->NormalizedTime(), current.playback->GetClip().Length(),
            states_.at(current.state).speed};
}

bool Animator::IsPlaying(std::string_view state, int layer) const {
    const AnimatorStateInfo current = CurrentState(layer);
    return current.IsName(state) && current.normalizedTime < 1;
}

std::vector<ClipPtr> Animator::Clips() const {
    std::vector<ClipPtr> clips;
    for (const auto& [name, state] : states_) {
        if (state.clip) clips.push_back(state.clip);
    }
    return clips;
}

void Animator::OnEnable() {
    for (const auto& [name, state] : states_) {
        const auto layer = layers_.find(state.layer);
        // Of two initial states on one layer only the first by name is played, as the layer is
        // then neither missing nor stale.
        if (state.initial && (layer == layers_.end() || layer->second.stale)) Play(name, state.layer);
    }
}

void Animator::OnDisable() {
    // Disabling just the component marks nothing stale, so enabling it again goes on from where it
    // stopped.
    if (GetNode().IsActiveInHierarchy()) return;
    for (auto& [index, layer] : layers_) layer.stale = true;
}

bool Animator::AdvanceAnimation(double seconds) {
    for (auto& [index, layer] : layers_) {
        // A copy, because the clip's calls may play another state.
        const auto playback = layer.playback;
        if (!IsEnabled() || (playback->GetClip().IsLooping() && !IsActiveAndEnabled())) continue;

        const AnimatorState& state = states_.at(layer.state);
        // Both speeds count: 0.5 seconds at speed_ 2 and a state speed of 3 move the clip on by 3
        // seconds.
        playback->Advance(seconds * speed_ * state.speed);
        // If a call of the clip has played another state, the layer has a new playback, which the
        // old state's next must not replace.
        if (layer.playback == playback && playback->NormalizedTime() >= 1 && !state.next.empty()) {
            Play(state.next, index);
        }
    }
    // An animator stays in the motion step for as long as it lives.
    return true;
}

void Animator::NotifyBehaviours(int layer,
                                void (AnimatorStateBehaviour::*hook)(Animator&, const AnimatorStateInfo&, int)) {
    // Taken once, so that later behaviours hear of the same state even if an earlier one plays
    // another.
    const AnimatorStateInfo info = CurrentState(layer);
    if (!layers_.contains(layer)) return;
    for (AnimatorStateBehaviour* behaviour : states_.at(info.name).behaviours) {
        if (behaviour) console::RunGuarded([&] { (behaviour->*hook)(*this, info, layer); });
    }
}

}  // namespace platform
