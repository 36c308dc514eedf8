#pragma once

#include <chrono>
#include <concepts>
#include <functional>
#include <future>
#include <utility>

#include "framework/prelude.h"
#include "platform/tasks/waits.h"

namespace KDX {

/// Starts a step of a sequence or loop.
using StepFunction = std::function<Task<>()>;

/// A step that a sequence takes only when its condition is true.
class FlowItem {
public:
    /// `taskFunc` returns a `Task` or a `std::future` of anything; the result is dropped.
    template <std::invocable Function>
    FlowItem(bool condition, Function taskFunc) : condition_(condition), taskFunc_(Make(std::move(taskFunc))) {}

    bool Condition() const { return condition_; }
    const StepFunction& TaskFunc() const { return taskFunc_; }

private:
    template <class Function>
    static StepFunction Make(Function taskFunc) {
        return [taskFunc = std::move(taskFunc)] { return Await(taskFunc()); };
    }

    template <class T>
    static Task<> Await(Task<T> task) {
        co_await task;
    }

    template <class T>
    static Task<> Await(std::future<T> future) {
        while (future.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) co_await WaitNextFrame();
        future.get();
    }

    bool condition_;
    StepFunction taskFunc_;
};

}  // namespace KDX
