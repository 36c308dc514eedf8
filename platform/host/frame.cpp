#include "platform/host/frame.h"

#include <utility>

#include "platform/base/scene_changes.h"
#include "platform/input/event_system.h"
#include "platform/ui/layout/layout.h"

namespace platform {
namespace {

struct MinimizeRequest {
    bool isPending = false;
};

struct HostPause {
    bool isPaused = false;
};

/// Whether the app has had a frame with the front layer up, which delivered what was posted when the layer came.
struct FrontPause {
    bool isDue = false;
};

void UpdatePause(Runtime& runtime) {
    const bool paused = IsHostPaused() || PerRun<FrontPause>().isDue;
    if (paused == runtime.IsPaused()) return;
    if (paused) Input().CancelPointers();
    runtime.SetPaused(paused);
}

struct LayoutWatch {
    ChangeWatch watch;
};

}  // namespace

void AdvanceFrame(Runtime& runtime, double seconds) {
    const bool frontWasUp = runtime.HasFrontLayer();
    runtime.Tick(seconds);
    PerRun<FrontPause>().isDue = frontWasUp && runtime.HasFrontLayer();
    Input().EndFrame();
    // What the layout changes itself counts as a change: it runs once more, until it finds all in place.
    if (PerRun<LayoutWatch>().watch.TakeChange()) UpdateLayout();
    UpdatePause(runtime);
}

bool ChangeWatch::TakeChange() {
    const std::uint64_t count = SceneChanges::Count();
    return std::exchange(seen_, count) != count;
}

void SetAppPaused(Runtime& runtime, bool paused) {
    // Also a press on a screen in front, which the app's pause may have left alone.
    if (paused) Input().CancelPointers();
    PerRun<HostPause>().isPaused = paused;
    UpdatePause(runtime);
}

bool IsHostPaused() {
    return PerRun<HostPause>().isPaused;
}

Layer InputLayer(const Runtime& runtime) {
    return runtime.HasFrontLayer() ? Layer::Front : Layer::App;
}

void RequestMinimize() {
    PerRun<MinimizeRequest>().isPending = true;
}

bool TakeMinimizeRequest() {
    return std::exchange(PerRun<MinimizeRequest>().isPending, false);
}

}  // namespace platform
