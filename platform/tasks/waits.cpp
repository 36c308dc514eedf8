#include "platform/tasks/waits.h"

#include <stdexcept>

#include "platform/host/services.h"
#include "platform/tasks/scheduler.h"
#include "platform/time/frame_clock.h"

namespace platform {
namespace {

/// Keeps a wait of exactly n frames' time from needing one more because of rounding.
constexpr double kTimeTolerance = 1e-6;

Task<> WaitOnClock(double (FrameClock::*now)() const, double seconds, CancellationToken token) {
    if (seconds < 0) throw std::invalid_argument("a delay cannot be negative");
    const double deadline = (Time().*now)() + seconds - kTimeTolerance;
    return WaitUntil(
        [now, deadline, frame = Time().Frame()] { return Time().Frame() > frame && (Time().*now)() >= deadline; },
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
    return WaitUntil([last = Time().Frame() + frames] { return Time().Frame() >= last; }, std::move(token));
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
