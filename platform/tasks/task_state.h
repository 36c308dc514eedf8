#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::detail {

/// What a task and its producer share. Thread-safe.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    /// Reports an error that nobody has seen.
    ~TaskState();

    bool IsDone() const;

    /// Runs the continuations on the calling thread. Only the first call counts.
    void Finish(std::exception_ptr error = nullptr);

    /// False when the task is done already; the continuation is then dropped.
    bool TryContinueWith(std::function<void()> continuation);

    void RethrowError();

private:
    mutable std::mutex mutex_;
    bool done_ = false;
    std::exception_ptr error_;
    bool errorSeen_ = false;
    std::vector<std::function<void()>> continuations_;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

/// Lists a running task's frame, so that the end of a run can free those that still wait.
class TaskFrame {
public:
    TaskFrame() = default;
    TaskFrame(const TaskFrame&) = delete;
    TaskFrame& operator=(const TaskFrame&) = delete;
    ~TaskFrame();

    void Track(std::coroutine_handle<> frame);

    /// No task may be running, on any thread.
    static void DestroyAll();

private:
    std::coroutine_handle<> frame_;
};

}  // namespace platform::detail
