#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <typeinfo>

/// The services of the current run; see `Runtime`. Include the header of each one that you use.
namespace platform {

class AudioDevice;
class Broadcaster;
class FrameClock;
class MessageDispatcher;
class PreferenceStore;
class Random;
class Resources;
class RoutineRun;
class Scene;
class Scheduler;
class WallClock;
struct DeviceInfo;

Resources& Assets();
AudioDevice& Audio();
Broadcaster& Broadcasts();
WallClock& Clock();
Scene& CurrentScene();
DeviceInfo& Device();
MessageDispatcher& Messages();
PreferenceStore& Prefs();
Random& Rng();
Scheduler& Tasks();
FrameClock& Time();

/// A run has two layers that move on by themselves: the app, and in front of it screens that take the app's place, as
/// another app's screen does on a phone. The front layer goes on while the app is paused, on a clock, waits and motion
/// of its own (front_layer.h). A root node is the app's unless `InFrontLayer` made it, and all below it has its layer
/// wherever it moves.
///
/// A frame is one pass over one list of each kind: component updates, waits, tweens, clips. Each item asks for its
/// layer as it steps, skips itself when that layer does not run in the frame, and otherwise steps with that layer
/// current and by that layer's clock: a component, tween or clip takes its node's layer, a routine its component's, and
/// a wait or task its routine's. Whatever else wakes a routine, such as the end of a task that the other layer's code
/// began, defers it to the next step of its layer when that layer does not run, so it too goes on only in its layer.
/// Any other wait or task keeps the layer in which it began, and so does a tween whose owner is no node or component; a
/// wait begun on another thread than the main one, what a routine left behind when it ended and the jobs posted to the
/// main thread for no routine are the app's.
enum class Layer : std::uint8_t { App, Front };
inline constexpr std::size_t kLayerCount = 2;

/// The layer whose step, input or work runs now. Always the app's on other threads than the main one.
Layer CurrentLayer();

/// Whether the layer steps in the frame that runs now, or in the next one between frames: the front layer always, the
/// app unless it is paused.
bool IsLayerRunning(Layer layer);

/// The frames of the run so far, the one that runs now among them. Any thread may ask.
std::int64_t FrameNumber();

/// Makes a layer the current one for as long as it lives, for code that is no routine's step: the waits that it
/// begins are that layer's, also when a routine's step opens the scope, as the app's code does that a front screen's
/// routine tells something. For the main thread.
class LayerScope {
public:
    explicit LayerScope(Layer layer);
    ~LayerScope();
    LayerScope(const LayerScope&) = delete;
    LayerScope& operator=(const LayerScope&) = delete;

private:
    Layer former_;
    RoutineRun* formerRoutine_;
};

/// The layers that step in the frame that runs now, read once for a pass over a list: the pause changes only between
/// frames, and the items of a pass may be many.
class RunningLayers {
public:
    RunningLayers() : runs_{IsLayerRunning(Layer::App), IsLayerRunning(Layer::Front)} {}
    bool Has(Layer layer) const { return runs_[static_cast<std::size_t>(layer)]; }

    /// One item's turn in a frame's pass, which runs in the app's layer: when the item's layer runs, `work` runs once
    /// with that layer current, and otherwise not at all. Give the layer that the item has at its turn, since an
    /// earlier step of the pass may have moved it. Returns whether it ran.
    template <class Work>
    bool Step(Layer layer, Work&& work) const {
        if (!Has(layer)) return false;
        if (layer == Layer::App) {
            work();
        } else {
            const LayerScope scope(layer);
            work();
        }
        return true;
    }

private:
    std::array<bool, kLayerCount> runs_;
};

/// Asks the host to end the run after this frame.
void RequestQuit();

namespace detail {
void* FindOrMakePerRun(const std::type_info& type, std::shared_ptr<void> (*make)());

/// Changes whenever a run begins or ends and whenever a per-run object is destroyed: a pointer found under the same
/// number is still good.
inline std::atomic<std::uint64_t> perRunEpoch = 1;

/// What one thread last found for one type.
struct PerRunMemo {
    std::uint64_t epoch = 0;
    void* object = nullptr;
};
}  // namespace detail

/// The run's one `T`, made on first use and destroyed after the scene, the latest made first. Mutable
/// statics belong here, so that a test can start the app afresh within its process. Any thread may ask, and asking
/// again is cheap: each thread remembers what it found until a per-run object is destroyed.
template <class T>
T& PerRun() {
    thread_local detail::PerRunMemo memo;
    const std::uint64_t epoch = detail::perRunEpoch.load(std::memory_order_acquire);
    if (memo.epoch != epoch) {
        memo.object =
            detail::FindOrMakePerRun(typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); });
        // Read before the lookup: had an object been destroyed meanwhile, the number differs and the next call looks
        // again.
        memo.epoch = epoch;
    }
    return *static_cast<T*>(memo.object);
}

}  // namespace platform
