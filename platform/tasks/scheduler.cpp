#include "platform/tasks/scheduler.h"

#include <iterator>

#include "platform/base/console.h"

namespace platform {

Task<> Scheduler::AddWait(Phase phase, std::function<bool()> condition, CancellationToken token) {
    auto state = std::make_shared<detail::TaskResult<void>>();
    const std::size_t lane = IsMainThread() ? lane_ : 0;
    const std::scoped_lock lock(mutex_);
    WaitsOf(lane, phase).push_back({state, std::move(condition), std::move(token)});
    return Task<>(std::move(state));
}

void Scheduler::Post(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
}

void Scheduler::RunPostedJobs() {
    std::vector<std::function<void()>> jobs;
    {
        const std::scoped_lock lock(mutex_);
        jobs.swap(jobs_);
    }
    for (const auto& job : jobs) console::RunGuarded(job);
}

bool Scheduler::Wait::Test() const {
    // A stopped routine drops its wait, whose condition may then refer to what is gone.
    const auto state = task.lock();
    if (!state) return true;

    std::exception_ptr error;
    try {
        if (token.IsCancelled()) throw Cancelled(token);
        if (!condition()) return false;
    } catch (...) {
        error = std::current_exception();
    }
    state->Finish(error);
    return true;
}

void Scheduler::TestWaits(Phase phase) {
    const std::size_t lane = lane_;
    std::vector<Wait> waits;
    {
        const std::scoped_lock lock(mutex_);
        waits.swap(WaitsOf(lane, phase));
    }
    std::vector<Wait> unfinished;
    for (Wait& wait : waits) {
        if (!wait.Test()) unfinished.push_back(std::move(wait));
    }
    const std::scoped_lock lock(mutex_);
    std::vector<Wait>& kept = WaitsOf(lane, phase);
    kept.insert(kept.begin(), std::move_iterator(unfinished.begin()), std::move_iterator(unfinished.end()));
}

void Scheduler::Shutdown() {
    workers_.Stop();
    detail::TaskFrame::DestroyAll();
    waits_ = {};
    jobs_.clear();
}

}  // namespace platform
