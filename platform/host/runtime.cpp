#include "platform/host/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/scene_changes.h"
#include "platform/motion/motion_system.h"

namespace platform {
namespace {

constexpr const char* kStoreFile = "prefs.db";

Runtime* current = nullptr;

Runtime& Current() {
    if (!current) throw std::logic_error("no Runtime exists");
    return *current;
}

/// Makes every thread look its per-run objects up afresh.
void NextPerRunEpoch() {
    detail::perRunEpoch.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      resources_(options_.device.assetFolder),
      prefs_(options_.device.dataFolder / kStoreFile),
      audio_(options_.audio) {
    if (current) throw std::logic_error("a Runtime exists already");
    current = this;
    NextPerRunEpoch();
}

Runtime::~Runtime() {
    scheduler_.Workers().Stop();
    scene_.DestroyAll();
    scheduler_.Shutdown();
    DestroyPerRunObjects();
    // Those destructors may have made nodes or started tasks.
    scene_.DestroyAll();
    scheduler_.Shutdown();
    DestroyPerRunObjects();
    current = nullptr;
    NextPerRunEpoch();
}

void Runtime::Tick(double seconds) {
    audio_.Advance(seconds);
    ++frame_;
    const LayerScope scope(Layer::App);
    for (const Layer layer : {Layer::App, Layer::Front}) {
        if (IsLayerRunning(layer)) clocks_[static_cast<std::size_t>(layer)].Advance(seconds);
    }
    scheduler_.RunPostedJobs();
    scene_.StartNewComponents();
    if (!paused_) messages_.Advance(Time().ExactDelta());
    scene_.Update();
    scheduler_.TestWaits(Scheduler::Phase::Update);
    PerRun<MotionSystem>().Advance();
    scene_.StartNewComponents();
    scene_.LateUpdate();
    scheduler_.TestWaits(Scheduler::Phase::EndOfFrame);
    scene_.StartNewComponents();  // Nothing is drawn before it has started.
    scene_.FinishDestruction();
    scene_.MatchPauses(paused_);
}

bool Runtime::HasFrontLayer() const {
    return scene_.HasRootIn(Layer::Front);
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    // So that the device runs again before the app resumes its sounds, and stops after it has paused them.
    if (!paused) audio_.SetAppPaused(false);
    // Those that moved since the last frame are told of the pause they left or joined first.
    scene_.MatchPauses(!paused);
    scene_.DeliverPause(paused);
    if (paused) audio_.SetAppPaused(true);
    if (paused) prefs_.Flush();
}

void Runtime::Quit() {
    SetPaused(true);
    scene_.DeliverQuit();
    prefs_.Flush();
    scheduler_.Workers().Stop();
    scene_.DestroyAll();
    prefs_.Flush();
}

void Runtime::DestroyPerRunObjects() {
    while (!perRunInOrder_.empty()) {
        auto [type, object] = std::move(perRunInOrder_.back());
        perRunInOrder_.pop_back();
        object.reset();
        perRunByType_.erase(type);
        NextPerRunEpoch();
    }
}

void* detail::FindOrMakePerRun(const std::type_info& type, std::shared_ptr<void> (*make)()) {
    Runtime& runtime = Current();
    const std::scoped_lock lock(runtime.perRunMutex_);
    if (const auto found = runtime.perRunByType_.find(&type); found != runtime.perRunByType_.end()) {
        return found->second;
    }
    // Made before it is listed, so that whatever its constructor asks for outlives it. A service is the app's, also
    // when a front screen is the first to ask for it, and so are the waits that it begins.
    std::shared_ptr<void> object;
    if (runtime.scheduler_.IsMainThread()) {
        const LayerScope app(Layer::App);
        object = make();
    } else {
        object = make();
    }
    runtime.perRunInOrder_.emplace_back(&type, object);
    return runtime.perRunByType_[&type] = object.get();
}

Resources& Assets() {
    return Current().resources_;
}

AudioDevice& Audio() {
    return Current().audio_;
}

Broadcaster& Broadcasts() {
    return Current().broadcasts_;
}

WallClock& Clock() {
    return *Current().options_.clock;
}

Scene& CurrentScene() {
    return Current().scene_;
}

DeviceInfo& Device() {
    return Current().options_.device;
}

MessageDispatcher& Messages() {
    return Current().messages_;
}

PreferenceStore& Prefs() {
    return Current().prefs_;
}

Random& Rng() {
    return Current().random_;
}

Scheduler& Tasks() {
    return Current().scheduler_;
}

FrameClock& Time() {
    return Current().clocks_[static_cast<std::size_t>(CurrentLayer())];
}

Layer CurrentLayer() {
    const Runtime& runtime = Current();
    return runtime.scheduler_.IsMainThread() ? runtime.layer_.load() : Layer::App;
}

bool IsLayerRunning(Layer layer) {
    return layer == Layer::Front || !Current().paused_;
}

std::int64_t FrameNumber() {
    return Current().frame_.load();
}

Layer detail::LayerOfNewTask() {
    // A task may begin on any thread, and outside a run.
    if (!current || !current->scheduler_.IsMainThread()) return Layer::App;
    return current->layer_.load();
}

void detail::ResumeInLayer(Layer layer, std::coroutine_handle<> frame) {
    if (!current || !current->scheduler_.IsMainThread()) {
        frame.resume();
        return;
    }
    const LayerScope scope(layer);
    frame.resume();
}

LayerScope::LayerScope(Layer layer)
    : former_(Current().layer_.exchange(layer)),
      // What runs in the scope is no routine's step, even when a step opens it: its waits are the layer's own.
      formerRoutine_(Current().scheduler_.SwapRunningRoutine(nullptr)) {}

LayerScope::~LayerScope() {
    Current().layer_ = former_;
    Current().scheduler_.SwapRunningRoutine(formerRoutine_);
}

std::weak_ptr<RoutineRun> detail::RunningRoutine() {
    // A task may begin on any thread, and outside a run.
    if (!current || !current->scheduler_.IsMainThread()) return {};
    RoutineRun* const routine = current->scheduler_.RunningRoutine();
    return routine ? routine->weak_from_this() : std::weak_ptr<RoutineRun>();
}

void SceneChanges::Mark() {
    // A worker may fill a record that it reads, which is no change to the scene.
    if (current && current->scheduler_.IsMainThread()) ++current->scene_.changes_;
}

std::uint64_t SceneChanges::Count() {
    return current ? current->scene_.ChangeCount() : 0;
}

void RequestQuit() {
    Current().quitRequested_ = true;
}

}  // namespace platform
