#pragma once

#include <functional>
#include <vector>

#include "framework/core/tasks/engine_thread.h"
#include "framework/core/tasks/flow_item.h"

/// Timed work that is bound to a view.
namespace KDX::ViewTheadExtentions {

/// Runs the action, or `cancel` when the token is cancelled first, only while the view is alive.
void DelayOnUI(Handle<IView> view, int millisecondsDelay, EngineThread::Action action,
               EngineThread::Action cancel = nullptr, DelayTaskToken token = {});

/// Until the predicate holds or the view dies. An exception of the predicate reaches the waiter.
[[nodiscard]] Task<> WaitUtil(Handle<IView> view, std::function<bool()> predicate);

/// Takes the steps one after another from the next frame on. The token and the view decide only whether the
/// sequence starts; once it has, it runs to its end or its first error.
DelayTaskToken Execute(Handle<IView> view, std::vector<StepFunction> playItems);
DelayTaskToken Execute(Handle<IView> view, const std::vector<FlowItem>& playItems);

/// Repeats the step from the next frame on, pausing after each round. The view decides only whether the loop
/// starts: it goes on until the token is cancelled.
DelayTaskToken Loop(Handle<IView> view, float timeSpanSecond, StepFunction func);

}  // namespace KDX::ViewTheadExtentions
