#include "platform/tasks/waits.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "platform/host/services.h"
#include "platform/tasks/scheduler.h"
#include "platform/time/frame_clock.h"

namespace platform {
namespace {

/// Keeps a wait of exactly n frames' time from needing one more because of rounding.
constexpr double kTimeTolerance = 1e-6;

/// A wait may move to the clock of another layer, with the node of its routine: what is left of it moves along, and
/// it takes at least one frame of its new clock.
struct Progress {
    const FrameClock* clock;
    std::int64_t frame;
    double now;
    double deadline;
};

bool FollowClock(Progress& progress, double (FrameClock::*now)() const) {
    const FrameClock& time = Time();
    if (&time != progress.clock) {
        progress.deadline += (time.*now)() - progress.now;
        progress.clock = &time;
        progress.frame = time.Frame();
    }
    progress.now = (time.*now)();
    return time.Frame() > progress.frame && progress.now >= progress.deadline;
}

Task<> WaitOnClock(double (FrameClock::*now)() const, double seconds, CancellationToken token) {
    if (seconds < 0) throw std::invalid_argument("a delay cannot be negative");
    const FrameClock& time = Time();
    const double start = (time.*now)();
    return WaitUntil(
        [now, progress = Progress{&time, time.Frame(), start, start + seconds - kTimeTolerance}]() mutable {
            return FollowClock(progress, now);
        },
        std::move(token));
}

}  // namespace

Task<> WaitSeconds(double seconds, CancellationToken token) {
    return WaitOnClock(&FrameClock::Now, seconds, std::move(token));
}

Task<> WaitUnscaledSeconds(double seconds, CancellationToken token) {
    return WaitOnClock(&FrameClock::UnscaledNow, seconds, std::move(token));
}

Task<> WaitFrames(int frames, CancellationToken token) {
    if (frames < 0) throw std::invalid_argument("a frame count cannot be negative");
    // Counted on the clock that tests it, which changes when the wait moves to another layer.
    const FrameClock& time = Time();
    return WaitUntil(
        [clock = &time, last = time.Frame() + frames, seen = time.Frame()]() mutable {
            const FrameClock& time = Time();
            if (&time != clock) {
                last = time.Frame() + std::max<std::int64_t>(last - seen, 1);
                clock = &time;
            }
            seen = time.Frame();
            return seen >= last;
        },
        std::move(token));
}

Task<> WaitEndOfFrame() {
    return Tasks().AddWait(Scheduler::Phase::EndOfFrame, [] { return true; }, {});
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return Tasks().AddWait(Scheduler::Phase::Update, std::move(condition), std::move(token));
}

bool IsMainThread() {
    return Tasks().IsMainThread();
}

void PostToMainThread(std::function<void()> job) {
    Tasks().Post(std::move(job));
}

void SwitchToMainThread::await_suspend(std::coroutine_handle<> frame) const {
    Tasks().Post([frame] { frame.resume(); });
}

void SwitchToWorker::await_suspend(std::coroutine_handle<> frame) const {
    Tasks().Workers().Submit([frame] { frame.resume(); });
}

CancellationToken ShutdownToken() {
    return Tasks().Workers().StopToken();
}

}  // namespace platform
