#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/host/services.h"
#include "platform/tasks/task_state.h"

namespace platform {

class RoutineRun;
template <class T = void>
class Task;

namespace detail {

/// The routine whose step runs now on the main thread, if any.
std::weak_ptr<RoutineRun> RunningRoutine();
/// The layer that a task that begins now keeps when it is no routine's: the current one on the main thread, and the
/// app's elsewhere and outside a run.
Layer LayerOfNewTask();

/// Whose a wait, a task or a job for the main thread is, and so in which layer it runs: a routine's in that of the
/// routine's component's node at each step, wherever the node moves, and in the app's once the routine has ended;
/// any other in the layer that it was given when it began.
struct StepOwner {
    static StepOwner Of(std::weak_ptr<RoutineRun> routine) {
        return {.routine = std::move(routine), .isRoutines = true};
    }

    Layer GetLayer() const;

    std::weak_ptr<RoutineRun> routine;
    bool isRoutines = false;
    Layer layer = Layer::App;
};
/// Resumes the frame of a task that a step of that routine began as if it were one of its steps, in its layer now, so
/// that the waits it begins there are the routine's too: at once when that layer runs in this frame, or else at the
/// layer's next step, as the routine itself would go on. A routine that is gone, or another thread than the main
/// one, resumes it as it is.
void ResumeForRoutine(const std::weak_ptr<RoutineRun>& routine, std::coroutine_handle<> frame);
/// Resumes the frame of a task that is no routine's with its own layer current, wherever what it awaited ended: in a
/// step of the other layer or of a routine, the waits that it begins next are still its layer's. Outside a run, or on
/// another thread than the main one, it resumes it as it is.
void ResumeInLayer(Layer layer, std::coroutine_handle<> frame);

template <class T>
struct PromiseBase {
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept {
        state->Finish(std::move(error));
        return {};
    }
    void unhandled_exception() { error = std::current_exception(); }

    /// What an awaited task calls when it is done.
    std::function<void()> Continuation(std::coroutine_handle<> frame) const {
        if (routine.expired()) {
            // What a routine left behind when it ended is the app's.
            return [layer = hasRoutine ? Layer::App : layer, frame] { ResumeInLayer(layer, frame); };
        }
        return [routine = routine, frame] { ResumeForRoutine(routine, frame); };
    }

    /// What the task is resumed by when it goes back to the main thread.
    StepOwner Owner() const { return hasRoutine ? StepOwner::Of(routine) : StepOwner{.layer = layer}; }

    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
    std::exception_ptr error;
    TaskFrame frame;
    /// The routine whose step began the task, which its waits follow.
    std::weak_ptr<RoutineRun> routine = RunningRoutine();
    bool hasRoutine = !routine.expired();
    /// The layer in which it began, for a task that is no routine's.
    Layer layer = LayerOfNewTask();
};

template <class T>
struct Promise : PromiseBase<T> {
    Task<T> get_return_object();
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    Task<> get_return_object();
    void return_void() {}
};

}  // namespace detail

/// The result of work that takes time, and the type of a coroutine that does such work.
///
/// A task coroutine runs at once up to its first wait and goes on whether or not its `Task` is kept, so
/// dropping the result is fire-and-forget; an exception that nobody awaits is reported. Whoever awaits a
/// task resumes on the thread that finished it.
///
/// Nothing stops a task when its caller dies. Take parameters by value, and hold a `Handle` to test after
/// each wait. Work that should die with a component is a `Routine`.
///
/// A task that a routine's step began goes on only in a frame in which that routine's layer runs, as the routine
/// itself does, whoever ends what it awaits. So while a screen is in front, an app routine's task that awaits what
/// the screen does goes on only once the app has resumed, and a screen that awaits such a task in turn waits till it
/// is gone: a screen must not wait for the paused app's work before it closes.
template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    /// A task that is done.
    Task()
        requires std::is_void_v<T>
        : state_(std::make_shared<detail::TaskResult<T>>()) {
        state_->Finish();
    }

    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state_(std::move(state)) {}

    bool IsDone() const { return state_->IsDone(); }

    /// The result of a task that is done, or its exception.
    T Result() const {
        state_->RethrowError();
        if constexpr (!std::is_void_v<T>) return state_->value.value();
    }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) const {
        // Another thread may resume the frame, and so destroy this task, before the call returns.
        const auto state = state_;
        if constexpr (requires { frame.promise().Continuation(frame); }) {
            return state->TryContinueWith(frame.promise().Continuation(frame));
        } else {
            return state->TryContinueWith([frame] { frame.resume(); });
        }
    }

private:
    std::shared_ptr<detail::TaskResult<T>> state_;
};

template <class T>
Task<T> detail::Promise<T>::get_return_object() {
    this->frame.Track(std::coroutine_handle<Promise>::from_promise(*this));
    return Task<T>(this->state);
}

inline Task<> detail::Promise<void>::get_return_object() {
    frame.Track(std::coroutine_handle<Promise>::from_promise(*this));
    return Task<>(state);
}

/// Turns a callback into a task. Copies share the one task.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(state_); }

    /// Takes the result, if the task has one. Only the first `Complete` or `Fail` counts.
    template <class... Result>
    void Complete(Result&&... result) const {
        const auto state = state_;  // A continuation may destroy this source.
        if (state->IsDone()) return;
        if constexpr (!std::is_void_v<T>) state->value.emplace(std::forward<Result>(result)...);
        state->Finish();
    }

    void Fail(std::exception_ptr error) const {
        const auto state = state_;
        state->Finish(std::move(error));
    }

private:
    std::shared_ptr<detail::TaskResult<T>> state_ = std::make_shared<detail::TaskResult<T>>();
};

/// Done when all are, or with the error of the first in order that fails.
inline Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) co_await task;
}

/// The results come in the order of the tasks.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks) results.push_back(co_await task);
    co_return results;
}

}  // namespace platform
