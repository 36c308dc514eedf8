#pragma once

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
