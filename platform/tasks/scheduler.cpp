#include "platform/tasks/scheduler.h"

#include <iterator>
#include <utility>

#include "platform/base/console.h"

namespace platform {
namespace {

/// Keeps the unfinished of a pass's list in their order before those added during the pass, of which there are
/// mostly none, and leaves `taken` empty with its room.
template <class Item>
void PutBack(std::vector<Item>& taken, std::vector<Item>& list) {
    if (list.empty()) {
        list.swap(taken);
    } else {
        list.insert(list.begin(), std::move_iterator(taken.begin()), std::move_iterator(taken.end()));
    }
    taken.clear();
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
    std::vector<Job> jobs = std::exchange(spareJobs_, {});
    {
        const std::scoped_lock lock(mutex_);
        jobs.swap(jobs_);
    }
    if (jobs.empty()) {
        spareJobs_ = std::move(jobs);
        return;
    }
    const std::array runs{IsLayerRunning(Layer::App), IsLayerRunning(Layer::Front)};
    std::size_t kept = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const Layer layer = jobs[i].owner.GetLayer();
        if (runs[static_cast<std::size_t>(layer)]) {
            StepInLayer(layer, [&] { console::RunGuarded(jobs[i].run); });
            continue;
        }
        if (kept != i) std::swap(jobs[kept], jobs[i]);
        ++kept;
    }
    jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(kept), jobs.end());
    {
        const std::scoped_lock lock(mutex_);
        PutBack(jobs, jobs_);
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
    // The spare list keeps its room from frame to frame; a nested call makes its own.
    std::vector<Wait> waits = std::exchange(spareWaits_, {});
    {
        const std::scoped_lock lock(mutex_);
        waits.swap(WaitsOf(phase));
    }
    if (waits.empty()) {
        spareWaits_ = std::move(waits);
        return;
    }
    const std::array runs{IsLayerRunning(Layer::App), IsLayerRunning(Layer::Front)};
    // The unfinished move up in their order, and the finished go last, to be freed once all are tested.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < waits.size(); ++i) {
        // Asked at its turn: a step that an earlier wait resumed may have moved its routine's node.
        const Layer layer = waits[i].owner.GetLayer();
        bool isOver = false;
        if (runs[static_cast<std::size_t>(layer)]) StepInLayer(layer, [&] { isOver = waits[i].Test(); });
        if (isOver) continue;
        if (kept != i) std::swap(waits[kept], waits[i]);
        ++kept;
    }
    waits.erase(waits.begin() + static_cast<std::ptrdiff_t>(kept), waits.end());
    {
        const std::scoped_lock lock(mutex_);
        PutBack(waits, WaitsOf(phase));
    }
    spareWaits_ = std::move(waits);
}

void Scheduler::Shutdown() {
    workers_.Stop();
    detail::TaskFrame::DestroyAll();
    waits_ = {};
    jobs_.clear();
}

}  // namespace platform
