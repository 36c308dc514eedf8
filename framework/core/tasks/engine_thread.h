#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "framework/core/log/log.h"
#include "framework/core/tasks/delay_task_token.h"
#include "framework/core/view/view_interface.h"
#include "platform/tasks/waits.h"

/// Waits, thread switches and scheduled actions. Times are game time, cut to whole milliseconds; every wait
/// is tested once a frame and ends on the main thread, never inside the call that starts it.
namespace KDX::EngineThread {

using Action = std::function<void()>;

using platform::SwitchToMainThread;
using SwitchToThreadPool = SwitchToWorker;
using platform::WhenAll;

[[nodiscard]] Task<> Wait(int milliseconds);
[[nodiscard]] Task<> WaitInSecond(float second);
[[nodiscard]] Task<> WaitFrame(int frame = 1);

/// A predicate that throws is logged and ends the wait.
[[nodiscard]] Task<> WaitUntil(std::function<bool()> predicate);

/// Until `read`, which is asked every frame, returns a pointer, handle or optional that is set.
template <std::invocable Read>
[[nodiscard]] Task<> WaitNotNull(Read read) {
    return WaitUntil([read = std::move(read)] { return static_cast<bool>(read()); });
}

/// Until the value, as it was given, is set: at the first frame's test for one that is, and never for a null
/// pointer. A handle is tested every frame, so one whose target dies before then waits on.
template <class T>
    requires(!std::invocable<T>)
[[nodiscard]] Task<> WaitNotNull(T value) {
    return WaitUntil([value = std::move(value)] { return static_cast<bool>(value); });
}

/// The result of `function`. An exception is logged, and the result is then the default value.
template <class Function, class T = std::invoke_result_t<Function>>
T RunLogged(Function& function) {
    try {
        return function();
    } catch (...) {
        Log::Error("{0}", CurrentErrorText());
        return T();
    }
}

/// `RunLogged` on the main thread: at once when already there.
template <class Function>
Task<std::invoke_result_t<Function>> RunOnUIThread(Function function) {
    co_await SwitchToMainThread();
    co_return RunLogged(function);
}

/// `RunLogged` on a worker. A task that awaits this may go on on that worker.
template <class Function>
Task<std::invoke_result_t<Function>> RunOnTaskPool(Function function) {
    co_await SwitchToThreadPool();
    co_return RunLogged(function);
}

// These run the action on the main thread, whatever has died meanwhile: capture handles, or use `WhileAlive`.

void DelayOnUI(int millisecondsDelay, Action action);
void DelayOnUIInSecond(float delaySecond, Action action);
/// The wait is started from a worker.
void DelayPool(int millisecondsDelay, Action action);
void DelayPoolInSecond(float delaySecond, Action action);
void DelayFrame(int frame, Action action);
void NextFrame(Action action);

// These run the action, or `cancel` when the token is cancelled first, only while the view is alive.

void DelayOnUI(Handle<IView> view, int millisecondsDelay, Action action, DelayTaskToken token, Action cancel = nullptr);
void DelayOnUIInSecond(Handle<IView> view, float delaySecond, Action action, DelayTaskToken token,
                       Action cancel = nullptr);
DelayTaskToken DelayOnUI(Handle<IView> view, int millisecondsDelay, Action action);
DelayTaskToken DelayOnUIInSecond(Handle<IView> view, float delaySecond, Action action, Action onCancel = nullptr);

}  // namespace KDX::EngineThread
