#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/tasks/cancellation.h"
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
    void TestWaits(Phase phase);

    /// Stops the workers and frees every task that still waits, without resuming it.
    void Shutdown();

private:
    struct Wait {
        std::weak_ptr<detail::TaskState> task;
        std::function<bool()> condition;
        CancellationToken token;

        /// Returns whether the wait is over.
        bool Test() const;
    };

    std::vector<Wait>& WaitsOf(Phase phase) { return waits_[static_cast<std::size_t>(phase)]; }

    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::array<std::vector<Wait>, 2> waits_;
    std::vector<std::function<void()>> jobs_;
    WorkerPool workers_;
};

}  // namespace platform
