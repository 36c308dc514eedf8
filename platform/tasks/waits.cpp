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

/// A wait may move to another layer's lane, with the node of its routine, and so be tested on another clock, or miss
/// frames of its own clock while it waits in the lane of the paused app. Either way what was left of it when it was
/// last tested moves along, and it takes at least one frame more.
struct Progress {
    const FrameClock* clock;
    std::int64_t frame;  // When it was last tested.
    double now;
    double deadline;
};

/// Whether the wait comes from another clock, or missed frames of this one, since its last test.
bool HasBeenAway(const FrameClock& time, const FrameClock* clock, std::int64_t lastFrame) {
    return &time != clock || time.Frame() > lastFrame + 1;
}

bool FollowClock(Progress& progress, double (FrameClock::*now)() const) {
    const FrameClock& time = Time();
    const double current = (time.*now)();
    bool isOver = false;
    if (HasBeenAway(time, progress.clock, progress.frame)) {
        progress.deadline += current - progress.now;
    } else {
        isOver = time.Frame() > progress.frame && current >= progress.deadline;
    }
    progress.clock = &time;
    progress.frame = time.Frame();
    progress.now = current;
    return isOver;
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
    // Counted on the clock that tests it, from where it was when it was last tested.
    const FrameClock& time = Time();
    return WaitUntil(
        [clock = &time, last = time.Frame() + frames, seen = time.Frame()]() mutable {
            const FrameClock& time = Time();
            if (HasBeenAway(time, clock, seen)) last = time.Frame() + std::max<std::int64_t>(last - seen, 1);
            clock = &time;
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
