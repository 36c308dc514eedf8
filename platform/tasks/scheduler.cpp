#include "platform/tasks/scheduler.h"

#include <iterator>
#include <mutex>
#include <utility>

#include "platform/base/console.h"

namespace platform {
namespace {

/// One pass over the items of a list, which the caller takes and gives back: each is stepped in its owner's layer, if
/// that layer runs, until `step` says it is done. Those that are not done keep their order, before those added during
/// the pass, of which there are mostly none; the done are freed once all have had their turn.
template <class Item, class Step>
void RunPass(std::vector<Item>& items, std::vector<Item>& list, std::mutex& mutex, Step step) {
    const RunningLayers runs;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        bool isDone = false;
        runs.Step(items[i].owner.GetLayer(), [&] { isDone = step(items[i]); });
        if (isDone) continue;
        if (kept != i) std::swap(items[kept], items[i]);
        ++kept;
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
    const std::scoped_lock lock(mutex);
    if (list.empty()) {
        list.swap(items);
    } else {
        list.insert(list.begin(), std::move_iterator(items.begin()), std::move_iterator(items.end()));
    }
    items.clear();
}

}  // namespace

Task<> Scheduler::AddWait(Phase phase, std::function<bool()> condition, CancellationToken token) {
    auto state = std::make_shared<detail::TaskResult<void>>();
    detail::StepOwner owner;
    if (IsMainThread()) {
        owner = runningRoutine_ ? detail::StepOwner::Of(runningRoutine_->weak_from_this())
                                : detail::StepOwner{.layer = CurrentLayer()};
    }
    const std::scoped_lock lock(mutex_);
    WaitsOf(phase).push_back({state, std::move(condition), std::move(token), std::move(owner)});
    return Task<>(std::move(state));
}

void Scheduler::Post(std::function<void()> job) {
    Post(std::move(job), {});
}

void Scheduler::Post(std::function<void()> job, detail::StepOwner owner) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back({std::move(job), std::move(owner)});
}

void Scheduler::RunPostedJobs() {
    // The spare list keeps its room from frame to frame; a nested call makes its own.
    std::vector<Job> jobs = std::exchange(spareJobs_, {});
    {
        const std::scoped_lock lock(mutex_);
        jobs.swap(jobs_);
    }
    if (!jobs.empty()) {
        RunPass(jobs, jobs_, mutex_, [](const Job& job) {
            console::RunGuarded(job.run);
            return true;
        });
    }
    spareJobs_ = std::move(jobs);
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
    std::vector<Wait> waits = std::exchange(spareWaits_, {});
    {
        const std::scoped_lock lock(mutex_);
        waits.swap(WaitsOf(phase));
    }
    if (!waits.empty()) RunPass(waits, WaitsOf(phase), mutex_, [](const Wait& wait) { return wait.Test(); });
    spareWaits_ = std::move(waits);
}

void Scheduler::Shutdown() {
    workers_.Stop();
    detail::TaskFrame::DestroyAll();
    waits_ = {};
    jobs_.clear();
}

}  // namespace platform
