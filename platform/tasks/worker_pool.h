#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/tasks/cancellation.h"

namespace platform {

/// Threads for blocking work. They are started as they are needed, up to a fixed number.
class WorkerPool {
public:
    ~WorkerPool() { Stop(); }

    /// An exception of the job is reported.
    void Submit(std::function<void()> job);

    /// Returns false when jobs are still queued or running after `limit`.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

    /// Waits for the running jobs and drops the queued ones and all later ones.
    void Stop();
    CancellationToken StopToken() const { return stop_.Token(); }

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    std::size_t running_ = 0;
    CancellationSource stop_;
    std::vector<std::thread> threads_;
};

}  // namespace platform
