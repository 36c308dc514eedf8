#pragma once

#include <coroutine>
#include <functional>

#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"

/// Waits for tasks and routines. Any thread may start one; it is tested once a frame, after the components'
/// updates, and ends on the main thread, never inside the call that starts it. A cancelled wait throws
/// `Cancelled` at its next test. A wait whose `Task` is dropped is forgotten.
namespace platform {

/// Seconds of game time, and at least until the next frame. Throws for a negative time. It ends on the first frame
/// that brings what is left of it within its tolerance (`FrameClock::Tolerance`), but never within more than half of
/// that frame: so a wait of exactly n frames' time ends on the nth, and none ends more than half a frame early.
[[nodiscard]] Task<> WaitSeconds(double seconds, CancellationToken token = {});

/// Seconds of frame time, whatever the time scale.
[[nodiscard]] Task<> WaitUnscaledSeconds(double seconds, CancellationToken token = {});

/// Throws for a negative count.
[[nodiscard]] Task<> WaitFrames(int frames, CancellationToken token = {});

[[nodiscard]] inline Task<> WaitNextFrame() {
    return WaitFrames(1);
}

/// Until after this frame's late updates.
[[nodiscard]] Task<> WaitEndOfFrame();

/// An exception of the condition ends the wait and reaches the waiter.
[[nodiscard]] Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

bool IsMainThread();

/// Runs `job` on the main thread early in the next frame. Any thread may call this.
void PostToMainThread(std::function<void()> job);

namespace detail {
/// Resumes the frame early in the next step of the owner's layer.
void ResumeOnMainThread(std::coroutine_handle<> frame, StepOwner owner);
}  // namespace detail

/// `co_await SwitchToMainThread()` in a task goes on on the main thread: at once when already there, or else at the
/// next step of the task's layer, as its waits would (services.h), so a screen's task goes on while the app is paused.
struct SwitchToMainThread {
    bool await_ready() const { return IsMainThread(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        if constexpr (requires { frame.promise().Owner(); }) {
            detail::ResumeOnMainThread(frame, frame.promise().Owner());
        } else {
            detail::ResumeOnMainThread(frame, {});
        }
    }
    void await_resume() const {}
};

/// `co_await SwitchToWorker()` in a task goes on on a thread of the worker pool, always by a new hop.
struct SwitchToWorker {
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> frame) const;
    void await_resume() const {}
};

/// Cancelled when the run begins to end. Long work on the pool should give up then: the end waits for it.
CancellationToken ShutdownToken();

}  // namespace platform
