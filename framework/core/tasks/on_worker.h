#pragma once

#include <type_traits>
#include <utility>

#include "framework/prelude.h"
#include "platform/tasks/waits.h"

namespace KDX {

namespace detail {

template <class Function>
Task<std::invoke_result_t<Function>> CallOnWorker(Function function) {
    co_await SwitchToWorker();
    co_return function();
}

}  // namespace detail

/// Calls the function on a worker, and hands its result or its exception over on the main thread.
template <class Function>
Task<std::invoke_result_t<Function>> OnWorker(Function function) {
    const auto work = detail::CallOnWorker(std::move(function));
    co_await WaitUntil([work] { return work.IsDone(); });
    co_return work.Result();
}

}  // namespace KDX
