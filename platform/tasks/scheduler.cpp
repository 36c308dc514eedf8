#include "platform/tasks/scheduler.h"

#include <iterator>
#include <utility>

#include "platform/base/console.h"

namespace platform {

Task<> Scheduler::AddWait(Phase phase, std::function<bool()> condition, CancellationToken token) {
    auto state = std::make_shared<detail::TaskResult<void>>();
    const bool isMainThread = IsMainThread();
    const std::size_t lane = isMainThread ? lane_ : 0;
    RoutineRun* const routine = isMainThread ? runningRoutine_ : nullptr;
    std::weak_ptr<RoutineRun> owner = routine ? routine->weak_from_this() : std::weak_ptr<RoutineRun>();
    const std::scoped_lock lock(mutex_);
    WaitsOf(lane, phase).push_back({state, std::move(condition), std::move(token), std::move(owner)});
    return Task<>(std::move(state));
}

void Scheduler::FollowRoutines() {
    const std::scoped_lock lock(mutex_);
    for (std::size_t from = 0; from < kLanes; ++from) {
        for (const Phase phase : {Phase::Update, Phase::EndOfFrame}) {
            std::vector<Wait>& waits = WaitsOf(from, phase);
            // Those that move go behind the waits that are there already, keeping their own order.
            std::size_t kept = 0;
            for (std::size_t i = 0; i < waits.size(); ++i) {
                const std::shared_ptr<RoutineRun> routine = waits[i].routine.lock();
                const std::size_t to = routine ? static_cast<std::size_t>(routine->GetLayer()) : from;
                if (to != from) {
                    WaitsOf(to, phase).push_back(std::move(waits[i]));
                } else {
                    if (kept != i) std::swap(waits[kept], waits[i]);
                    ++kept;
                }
            }
            waits.erase(waits.begin() + static_cast<std::ptrdiff_t>(kept), waits.end());
        }
    }
}

void Scheduler::Post(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
}

void Scheduler::RunPostedJobs() {
    std::vector<std::function<void()>> jobs = std::exchange(spareJobs_, {});
    {
        const std::scoped_lock lock(mutex_);
        jobs.swap(jobs_);
    }
    for (const auto& job : jobs) console::RunGuarded(job);
    jobs.clear();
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
    const std::size_t lane = lane_;
    // The spare list keeps its room from frame to frame; a nested call makes its own.
    std::vector<Wait> waits = std::exchange(spareWaits_, {});
    {
        const std::scoped_lock lock(mutex_);
        waits.swap(WaitsOf(lane, phase));
    }
    if (waits.empty()) {
        spareWaits_ = std::move(waits);
        return;
    }
    // The unfinished move up in their order, and the finished go last, to be freed once all are tested.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < waits.size(); ++i) {
        if (waits[i].Test()) continue;
        if (kept != i) std::swap(waits[kept], waits[i]);
        ++kept;
    }
    waits.erase(waits.begin() + static_cast<std::ptrdiff_t>(kept), waits.end());
    {
        const std::scoped_lock lock(mutex_);
        // Before those added meanwhile, of which there are mostly none.
        std::vector<Wait>& list = WaitsOf(lane, phase);
        if (list.empty()) {
            list.swap(waits);
        } else {
            list.insert(list.begin(), std::move_iterator(waits.begin()), std::move_iterator(waits.end()));
        }
    }
    waits.clear();
    spareWaits_ = std::move(waits);
}

void Scheduler::Shutdown() {
    workers_.Stop();
    detail::TaskFrame::DestroyAll();
    waits_ = {};
    jobs_.clear();
}

}  // namespace platform
