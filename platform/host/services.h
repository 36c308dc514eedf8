#pragma once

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
/// wherever it moves; a tween or clip follows the layer of its owner's node at each step, and a routine, with the waits
/// of its steps and of the tasks that they begin, that of its component's node. Any other wait belongs to the layer in
/// which it begins, and jobs posted to the main thread run in the app's.
enum class Layer : std::uint8_t { App, Front };
inline constexpr std::size_t kLayerCount = 2;

/// Which frame of the run, and which layer's step in it, last stepped something on: what moves from the app to the
/// front during the app's step is not stepped on twice in one frame.
class StepMark {
public:
    /// Marks the step, unless another layer's step of the same frame had it already, and says which.
    bool IsSteppedAlready(std::uint64_t frame, Layer layer) {
        if (frame_ == frame && layer_ != layer) return true;
        frame_ = frame;
        layer_ = layer;
        return false;
    }

private:
    std::uint64_t frame_ = 0;
    Layer layer_ = Layer::App;
};

/// The layer whose frame, input or work runs now. Always the app's on other threads than the main one.
Layer CurrentLayer();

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
