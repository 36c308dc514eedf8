#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/motion/clip.h"
#include "platform/motion/motion_system.h"
#include "platform/scene/component.h"

namespace platform {

class Animator;
class ClipPlayback;

struct AnimatorStateInfo {
    std::string name;  ///< Empty on a layer that plays nothing.
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;

    bool IsName(std::string_view other) const { return name == other; }
};

/// Hears when a state that lists it among its behaviours begins and ends.
class AnimatorStateBehaviour : public Component {
public:
    static void Describe(TypeBuilder<AnimatorStateBehaviour>& type);

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    ClipPtr clip;
    int layer = 0;
    float speed = 1;
    /// The state that follows when the clip has played through; without one the last pose stays.
    std::string next;
    /// The trigger that leads here, from any state of the layer.
    std::string trigger;
    /// Entered when the animator is enabled and the layer plays nothing.
    bool initial = false;
    std::vector<Handle<AnimatorStateBehaviour>> behaviours;
};

/// Named states, each playing a clip, on independent layers. Disabling the component freezes it. Hiding its
/// node does not, except for loops; a layer with an initial state starts over when the node is shown again.
class Animator : public Component, public IAnimated {
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// From the start. The state's name, time and first pose show at once. An unknown state is a warning.
    void Play(std::string_view state, int layer = 0);
    /// Shows the last pose of the state's clip, if it has one, without entering the state or making its calls.
    void ShowEndOf(std::string_view state);
    /// Plays the states that have this trigger.
    void SetTrigger(std::string_view trigger);

    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// Whether the layer is in that state and has not been through its clip yet.
    bool IsPlaying(std::string_view state, int layer = 0) const;
    bool HasState(std::string_view state) const { return states_.contains(state); }
    std::vector<ClipPtr> Clips() const;

    void AddState(std::string name, AnimatorState state) { states_[std::move(name)] = std::move(state); }
    /// Whether its clips play mirrored left to right (`ClipPlayback::SetMirrored`). A change shows at once, also one
    /// that a template or a clip writes.
    bool IsMirrored() const { return mirrored_; }
    void SetMirrored(bool mirrored);
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// One of its independent layers of states.
    struct StateLayer {
        std::string state;
        std::shared_ptr<ClipPlayback> playback;
        bool stale = false;  // The node was hidden since the state was entered.
    };

    void PlayOnFirstLayer(std::string_view state) { Play(state); }
    bool AdvanceAnimation(double seconds) override;
    void NotifyBehaviours(int layer, void (AnimatorStateBehaviour::*hook)(Animator&, const AnimatorStateInfo&, int));

    std::map<std::string, AnimatorState, std::less<>> states_;
    float speed_ = 1;
    bool mirrored_ = false;
    std::map<int, StateLayer> layers_;
};

}  // namespace platform
