#include "framework/data/preload/pre_load_step.h"

#include <exception>

#include "platform/tasks/waits.h"

namespace KDX {

Task<> PreLoadStep::LoadAsync(std::shared_ptr<LoadingWinData> data, int count, int index) {
    const auto keepAlive = shared_from_this();
    const StepProgress progress{std::move(data), count, index};
    co_await SwitchToMainThread();

    std::exception_ptr failure;
    try {
        co_await Run(progress);
    } catch (...) {
        failure = std::current_exception();
    }

    co_await SwitchToMainThread();  // The work may have ended on a worker.
    if (failure) {
        error_ = Error::LOAD_FAIL;
        std::rethrow_exception(failure);
    }
    progress.Report(1);
    isComplate_ = completion_ == Completion::Marked;
}

}  // namespace KDX
