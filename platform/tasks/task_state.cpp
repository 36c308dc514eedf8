/*
 * Passes a task's completion or error from its producer to those that await it, with one mutex per
 * task. Continuations queue until `Finish` runs them; `RethrowError` then hands over the error.
 * Separately, a global set lists live coroutine frames for `DestroyAll`.
 */
#include "platform/tasks/task_state.h"

#include <set>
#include <utility>

#include "platform/base/console.h"
#include "platform/tasks/cancellation.h"

namespace platform::detail {
namespace {

std::mutex framesMutex;
std::set<std::coroutine_handle<>> frames;

}  // namespace

TaskState::~TaskState() {
    if (!error_ || errorSeen_) return;
    try {
        std::rethrow_exception(error_);
    } catch (const Cancelled&) {
        return;
    } catch (...) {
        console::ReportCurrentException();
    }
}

bool TaskState::IsDone() const {
    const std::scoped_lock lock(mutex_);
    return done_;
}

void TaskState::Finish(std::exception_ptr error) {
    std::vector<std::function<void()>> continuations;
    {
        const std::scoped_lock lock(mutex_);
        if (std::exchange(done_, true)) return;
        error_ = std::move(error);
        // Taken out under the lock but run after it, since a resumed waiter calls `RethrowError`,
        // which locks the same mutex.
        continuations.swap(continuations_);
    }
    for (const auto& continuation : continuations) continuation();
}

bool TaskState::TryContinueWith(std::function<void()> continuation) {
    const std::scoped_lock lock(mutex_);
    if (!done_) continuations_.push_back(std::move(continuation));
    // False makes `await_suspend` resume the awaiting coroutine at once.
    return !done_;
}

void TaskState::RethrowError() {
    const std::scoped_lock lock(mutex_);
    errorSeen_ = true;
    if (error_) std::rethrow_exception(error_);
}

TaskFrame::~TaskFrame() {
    const std::scoped_lock lock(framesMutex);
    frames.erase(frame_);
}

void TaskFrame::Track(std::coroutine_handle<> frame) {
    const std::scoped_lock lock(framesMutex);
    frame_ = frame;
    frames.insert(frame);
}

// Each destroy runs `~TaskFrame`, which erases the entry, so the loop takes `begin()` afresh;
// holding `framesMutex` here would deadlock.
void TaskFrame::DestroyAll() {
    while (!frames.empty()) frames.begin()->destroy();
}

}  // namespace platform::detail
