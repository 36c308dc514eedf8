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
    Task<> AddWait(Phase phase, std::function<bool()> condition, CancellationToken token);
    void Post(std::function<void()> job);
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    WorkerPool& Workers() { return workers_; }

    // For the frame loop. What is added during one of these calls waits for the next.
    void RunPostedJobs();
    /// Those of the selected lane.
    void TestWaits(Phase phase);

    /// Waits belong to the lane that is selected when they are added, or to lane 0 when a thread other than the main
    /// one adds them; each lane's are tested on their own. For the main thread.
    static constexpr std::size_t kLanes = 2;
    void SelectLane(std::size_t lane) { lane_ = lane; }
    /// Moves the waits that a routine began to the lane of its layer now. For the main thread, between tests.
    void FollowRoutines();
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
        /// The routine whose step began it, if any.
        std::weak_ptr<RoutineRun> routine;

        /// Returns whether the wait is over.
        bool Test() const;
    };

    std::vector<Wait>& WaitsOf(std::size_t lane, Phase phase) { return waits_[lane][static_cast<std::size_t>(phase)]; }

    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::array<std::array<std::vector<Wait>, 2>, kLanes> waits_;
    std::size_t lane_ = 0;
    RoutineRun* runningRoutine_ = nullptr;
    std::vector<std::function<void()>> jobs_;
    // Emptied lists that the main thread keeps for their room.
    std::vector<std::function<void()>> spareJobs_;
    std::vector<Wait> spareWaits_;
    WorkerPool workers_;
};

}  // namespace platform
