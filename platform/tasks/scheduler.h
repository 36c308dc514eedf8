#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/tasks/cancellation.h"
#include "platform/tasks/routine.h"
#include "platform/tasks/task.h"
#include "platform/tasks/worker_pool.h"

namespace platform {

/// Ties tasks to the frame loop of the thread that makes it. Game code uses waits.h instead.
class Scheduler {
public:
    enum class Phase { Update, EndOfFrame };

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() { Shutdown(); }

    // For any thread.
    /// The wait is the routine's whose step runs now on the main thread, or else the current layer's.
    Task<> AddWait(Phase phase, std::function<bool()> condition, CancellationToken token);
    /// A job of the app's.
    void Post(std::function<void()> job);
    /// A job that runs at the next step of its owner's layer, in that layer.
    void Post(std::function<void()> job, detail::StepOwner owner);
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    WorkerPool& Workers() { return workers_; }

    // For the frame loop: one pass over the list, in the order in which they came, that runs or tests each in its
    // owner's layer and leaves those of a layer that does not run in this frame for a later one. What is added during
    // a pass waits for the next.
    void RunPostedJobs();
    void TestWaits(Phase phase);

    /// Makes the waits added meanwhile on the main thread that routine's. For `RoutineRun`, around each step.
    RoutineRun* SwapRunningRoutine(RoutineRun* routine) { return std::exchange(runningRoutine_, routine); }
    RoutineRun* RunningRoutine() const { return runningRoutine_; }

    /// Stops the workers and frees every task that still waits, without resuming it.
    void Shutdown();

private:
    struct Wait {
        std::weak_ptr<detail::TaskState> task;
        std::function<bool()> condition;
        CancellationToken token;
        detail::StepOwner owner;

        /// Returns whether the wait is over.
        bool Test() const;
    };

    struct Job {
        std::function<void()> run;
        detail::StepOwner owner;
    };

    std::vector<Wait>& WaitsOf(Phase phase) { return waits_[static_cast<std::size_t>(phase)]; }

    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::array<std::vector<Wait>, 2> waits_;
    RoutineRun* runningRoutine_ = nullptr;
    std::vector<Job> jobs_;
    // Emptied lists that the main thread keeps for their room.
    std::vector<Job> spareJobs_;
    std::vector<Wait> spareWaits_;
    WorkerPool workers_;
};

}  // namespace platform
