/*
 * Counts calls to Update and turns them into a rate once more than 0.3 seconds of unscaled time
 * have passed; GetDebugInfo repeats that figure until the next one.
 */
#include "framework/widgets/debug/fps.h"

#include <utility>

#include "framework/prelude.h"
#include "platform/host/services.h"
#include "platform/text/format.h"
#include "platform/time/frame_clock.h"

namespace KDX {
namespace {

constexpr double kUpdateInterval = 0.3;

struct FpsSwitch {
    bool isOn = true;
};

}  // namespace

bool FPS::ShowFps() {
    return PerRun<FpsSwitch>().isOn;
}

void FPS::SetShowFps(bool show) {
    PerRun<FpsSwitch>().isOn = show;
}

FPS::FPS() : lastInterval_(Time().UnscaledNow()) {}

void FPS::Update() {
    ++frames_;
    const double now = Time().UnscaledNow();
    if (now <= lastInterval_ + kUpdateInterval) return;
    // The time that really passed divides the count, not the nominal interval: 20 frames in 0.32
    // seconds give 62.5.
    fps_ = std::exchange(frames_, 0) / (now - lastInterval_);
    lastInterval_ = now;
}

std::vector<std::string> FPS::GetDebugInfo() const {
    if (!ShowFps()) return {};
    return {Format("[    FPS    ] {0:F1}", fps_)};
}

}  // namespace KDX
