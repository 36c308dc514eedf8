#pragma once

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
/// of its own (front_layer.h). A root node belongs to the layer in which it was made, and so does all below it; a tween
/// or clip to the layer of its owner's node; a routine begins in that of its component's node. A wait belongs to the
/// layer in which it begins, and jobs posted to the main thread run in the app's.
enum class Layer : std::uint8_t { App, Front };
inline constexpr std::size_t kLayerCount = 2;

/// The layer whose frame, input or work runs now. Always the app's on other threads than the main one.
Layer CurrentLayer();

/// Makes a layer the current one for as long as it lives. For the main thread.
class LayerScope {
public:
    explicit LayerScope(Layer layer);
    ~LayerScope();
    LayerScope(const LayerScope&) = delete;
    LayerScope& operator=(const LayerScope&) = delete;

private:
    Layer former_;
};

/// Asks the host to end the run after this frame.
void RequestQuit();

namespace detail {
void* FindOrMakePerRun(const std::type_info& type, std::shared_ptr<void> (*make)());
}

/// The run's one `T`, made on first use and destroyed after the scene, the latest made first. Mutable
/// statics belong here, so that a test can start the app afresh within its process. Any thread may ask.
template <class T>
T& PerRun() {
    return *static_cast<T*>(
        detail::FindOrMakePerRun(typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

}  // namespace platform
