#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/base/random.h"
#include "platform/host/device.h"
#include "platform/host/services.h"
#include "platform/messaging/broadcaster.h"
#include "platform/messaging/message_dispatcher.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/scheduler.h"
#include "platform/time/frame_clock.h"
#include "platform/time/wall_clock.h"

namespace platform {

/// Everything that a run takes from outside, so that tests can choose all of it.
struct RuntimeOptions {
    DeviceInfo device;
    std::shared_ptr<WallClock> clock;
    std::uint32_t seed = 0;
    AudioOptions audio;
};

/// One run of an app: its scene and its services, without window or input. There is one at a time, and
/// the functions of services.h reach it.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    /// Without `Quit` first this is as abrupt as a crash: no pause is delivered and nothing is flushed.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame: posted jobs, starts, the app's delayed messages, updates, waits, motion, late updates and
    /// end-of-frame waits, each one pass over both layers in which what belongs to the paused app stands still; then
    /// the destruction of what was destroyed meanwhile, and the pause or resume of the components that left or joined
    /// the paused app.
    void Tick(double seconds);

    /// Tells the app's components of a change and, on pausing, flushes the store. Call it between frames only.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    /// Whether a root node of the front layer exists.
    bool HasFrontLayer() const;

    bool IsQuitRequested() const { return quitRequested_; }

    /// Pauses, tells the components, destroys the scene and flushes the store.
    void Quit();

private:
    friend Resources& Assets();
    friend AudioDevice& Audio();
    friend Broadcaster& Broadcasts();
    friend WallClock& Clock();
    friend Scene& CurrentScene();
    friend DeviceInfo& Device();
    friend MessageDispatcher& Messages();
    friend PreferenceStore& Prefs();
    friend Random& Rng();
    friend Scheduler& Tasks();
    friend FrameClock& Time();
    friend void RequestQuit();
    friend Layer CurrentLayer();
    friend bool IsLayerRunning(Layer);
    friend std::int64_t FrameNumber();
    friend Layer detail::LayerOfNewTask();
    friend void detail::ResumeInLayer(Layer, std::coroutine_handle<>);
    friend class LayerScope;
    friend class SceneChanges;
    friend void* detail::FindOrMakePerRun(const std::type_info&, std::shared_ptr<void> (*)());
    friend std::weak_ptr<RoutineRun> detail::RunningRoutine();

    void DestroyPerRunObjects();

    RuntimeOptions options_;
    Random random_;
    Resources resources_;
    PreferenceStore prefs_;
    AudioDevice audio_;
    MessageDispatcher messages_;
    Broadcaster broadcasts_;
    std::array<FrameClock, kLayerCount> clocks_;
    Scheduler scheduler_;
    Scene scene_;

    std::recursive_mutex perRunMutex_;
    // By address: `type_info` compares names, which the private types of different files may share.
    std::unordered_map<const std::type_info*, void*> perRunByType_;
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> perRunInOrder_;

    std::atomic<Layer> layer_ = Layer::App;
    std::atomic<std::int64_t> frame_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace platform
