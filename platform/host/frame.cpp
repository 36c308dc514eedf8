#include "platform/host/frame.h"

#include <utility>

#include "platform/input/event_system.h"
#include "platform/ui/layout/layout.h"

namespace platform {
namespace {

struct MinimizeRequest {
    bool isPending = false;
};

}  // namespace

void AdvanceFrame(Runtime& runtime, double seconds) {
    runtime.Tick(seconds);
    Input().EndFrame();
    UpdateLayout();
}

void SetAppPaused(Runtime& runtime, bool paused) {
    if (paused) Input().CancelPointers();
    runtime.SetPaused(paused);
}

void RequestMinimize() {
    PerRun<MinimizeRequest>().isPending = true;
}

bool TakeMinimizeRequest() {
    return std::exchange(PerRun<MinimizeRequest>().isPending, false);
}

}  // namespace platform
