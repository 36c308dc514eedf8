/*
 * Builds waits and delayed actions on the platform's tasks. The overloads in seconds convert and
 * call their millisecond twins; from there the unbound delays end in RunAfter and the view-bound
 * ones in RunBound. Both switch to the main thread before they call an action. The delay functions
 * drop the task they start, so a caller can steer a delay only through its token.
 */
#include "framework/core/tasks/engine_thread.h"

namespace KDX::EngineThread {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

// The cast cuts toward zero: 1.25 seconds gives 1250, and 0.0005 seconds gives 0.
int ToMilliseconds(float seconds) {
    return static_cast<int>(seconds * kMillisecondsPerSecond);
}

Task<> WaitMilliseconds(int milliseconds, CancellationToken token = {}) {
    return WaitSeconds(static_cast<double>(milliseconds) / kMillisecondsPerSecond, std::move(token));
}

template <class Switch>
Task<> RunAfter(Switch start, Task<> (*wait)(int), int amount, Action action) {
    // The switch comes first because `wait` is called only afterwards, on the thread that `start`
    // leads to.
    co_await start;
    co_await wait(amount);
    co_await SwitchToMainThread();  // A short wait may be over before a worker gets to await it.
    if (action) action();
}

/// False when the wait was cancelled.
Task<bool> WaitUnlessCancelled(int milliseconds, CancellationToken token) {
    // A token that is cancelled beforehand ends this without any wait.
    if (token.IsCancelled()) co_return false;
    try {
        co_await WaitMilliseconds(milliseconds, token);
    } catch (const Cancelled&) {
        co_return false;
    }
    co_return true;
}

Task<> RunBound(Handle<IView> view, int milliseconds, Action action, CancellationToken token, Action cancel) {
    const bool timeIsUp = co_await WaitUnlessCancelled(milliseconds, token);
    co_await SwitchToMainThread();
    // Tested after the switch and before either callback, so a dead view silences `cancel` as well
    // as the action.
    if (!IsAlive(view)) co_return;

    // The token is read again here because it may be cancelled after the wait has ended. In that
    // case neither the action nor `cancel` runs.
    if (!timeIsUp) {
        if (cancel) cancel();
    } else if (action && !token.IsCancelled()) {
        action();
    }
}

}  // namespace

Task<> Wait(int milliseconds) {
    return WaitMilliseconds(milliseconds);
}

Task<> WaitInSecond(float second) {
    return Wait(ToMilliseconds(second));
}

Task<> WaitFrame(int frame) {
    return WaitFrames(frame);
}

Task<> WaitUntil(std::function<bool()> predicate) {
    return platform::WaitUntil([predicate = std::move(predicate)] {
        try {
            return predicate();
        } catch (...) {
            // Returning true ends the wait just as a predicate that holds does, so the waiter
            // cannot tell the two apart. An empty predicate ends here too, since calling it
            // throws.
            Log::Error("{0}", CurrentErrorText());
            return true;
        }
    });
}

void DelayOnUI(int millisecondsDelay, Action action) {
    RunAfter(SwitchToMainThread(), Wait, millisecondsDelay, std::move(action));
}

void DelayOnUIInSecond(float delaySecond, Action action) {
    DelayOnUI(ToMilliseconds(delaySecond), std::move(action));
}

void DelayPool(int millisecondsDelay, Action action) {
    RunAfter(SwitchToThreadPool(), Wait, millisecondsDelay, std::move(action));
}

void DelayPoolInSecond(float delaySecond, Action action) {
    DelayPool(ToMilliseconds(delaySecond), std::move(action));
}

void DelayFrame(int frame, Action action) {
    RunAfter(SwitchToMainThread(), WaitFrame, frame, std::move(action));
}

void NextFrame(Action action) {
    DelayFrame(1, std::move(action));
}

void DelayOnUI(Handle<IView> view, int millisecondsDelay, Action action, DelayTaskToken token, Action cancel) {
    RunBound(std::move(view), millisecondsDelay, std::move(action), token.Token(), std::move(cancel));
}

void DelayOnUIInSecond(Handle<IView> view, float delaySecond, Action action, DelayTaskToken token, Action cancel) {
    DelayOnUI(std::move(view), ToMilliseconds(delaySecond), std::move(action), std::move(token), std::move(cancel));
}

DelayTaskToken DelayOnUI(Handle<IView> view, int millisecondsDelay, Action action) {
    DelayTaskToken token;
    // The token argument selects the overload that returns nothing. Its `cancel` stays null, so
    // cancelling this delay calls nothing.
    DelayOnUI(std::move(view), millisecondsDelay, std::move(action), token);
    return token;
}

DelayTaskToken DelayOnUIInSecond(Handle<IView> view, float delaySecond, Action action, Action onCancel) {
    DelayTaskToken token;
    DelayOnUIInSecond(std::move(view), delaySecond, std::move(action), token, std::move(onCancel));
    return token;
}

}  // namespace KDX::EngineThread
