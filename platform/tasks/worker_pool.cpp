#include "platform/tasks/worker_pool.h"

#include "platform/base/console.h"

namespace platform {
namespace {

constexpr std::size_t kMaxThreads = 8;

}  // namespace

void WorkerPool::Submit(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    if (stop_.IsCancelled()) return;
    jobs_.push_back(std::move(job));
    if (running_ + jobs_.size() > threads_.size() && threads_.size() < kMaxThreads) {
        threads_.emplace_back(&WorkerPool::Work, this);
    }
    changed_.notify_all();
}

bool WorkerPool::WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return jobs_.empty() && running_ == 0; });
}

void WorkerPool::Stop() {
    {
        const std::scoped_lock lock(mutex_);
        stop_.Cancel();
        changed_.notify_all();
    }
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
    jobs_.clear();
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stop_.IsCancelled() || !jobs_.empty(); });
        if (stop_.IsCancelled()) return;

        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        lock.unlock();
        console::RunGuarded(job);
        job = nullptr;
        lock.lock();
        --running_;
        changed_.notify_all();
    }
}

}  // namespace platform
