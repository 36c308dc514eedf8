#include "platform/tasks/waits.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "platform/host/services.h"
#include "platform/tasks/scheduler.h"
#include "platform/time/frame_clock.h"

namespace platform {
namespace {

/// Counts what is left of it down by the delta of each frame in which it is tested, from the frame after it began:
/// it is tested only in the frames in which its layer runs, by that layer's clock, so a wait whose node moves goes
/// on by the new layer's clock with what it had left. It ends on the first frame that brings what is left within the
/// tolerance of its time, but never within more than half of that frame: beyond about half a million frames the
/// tolerance is more than that, and would let a wait of exactly n frames' time end on the one before.
Task<> WaitOnClock(double (FrameClock::*delta)() const, double seconds, CancellationToken token) {
    if (seconds < 0) throw std::invalid_argument("a delay cannot be negative");
    return WaitUntil(
        [delta, left = seconds, tolerance = FrameClock::Tolerance(seconds), seen = FrameNumber()]() mutable {
            const std::int64_t frame = FrameNumber();
            if (frame == seen) return false;
            seen = frame;
            const double passed = (Time().*delta)();
            left -= passed;
            return left <= std::min(tolerance, passed / 2);
        },
        std::move(token));
}

}  // namespace

Task<> WaitSeconds(double seconds, CancellationToken token) {
    return WaitOnClock(&FrameClock::ExactDelta, seconds, std::move(token));
}

Task<> WaitUnscaledSeconds(double seconds, CancellationToken token) {
    return WaitOnClock(&FrameClock::ExactUnscaledDelta, seconds, std::move(token));
}

Task<> WaitFrames(int frames, CancellationToken token) {
    if (frames < 0) throw std::invalid_argument("a frame count cannot be negative");
    // The frames in which it is tested, and so in which its layer runs, after the one in which it began.
    return WaitUntil(
        [frames, counted = 0, seen = FrameNumber()]() mutable {
            const std::int64_t frame = FrameNumber();
            if (frame != seen) ++counted;
            seen = frame;
            return counted >= frames;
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

void detail::ResumeOnMainThread(std::coroutine_handle<> frame, StepOwner owner) {
    if (owner.isRoutines) {
        // As one of the routine's steps, so that the waits that the task begins next are the routine's too.
        Tasks().Post([routine = owner.routine, frame] { ResumeForRoutine(routine, frame); }, owner);
    } else {
        Tasks().Post([frame] { frame.resume(); }, owner);
    }
}

void SwitchToWorker::await_suspend(std::coroutine_handle<> frame) const {
    Tasks().Workers().Submit([frame] { frame.resume(); });
}

CancellationToken ShutdownToken() {
    return Tasks().Workers().StopToken();
}

}  // namespace platform
