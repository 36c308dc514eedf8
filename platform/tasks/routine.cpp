#include "platform/tasks/routine.h"

#include "platform/base/console.h"
#include "platform/tasks/scheduler.h"
#include "platform/tasks/waits.h"

namespace platform {

std::function<void()> Routine::promise_type::Continuation(std::coroutine_handle<> frame) const {
    return [weakRun = run, frame] {
        const auto resume = [weakRun, frame] {
            if (const auto liveRun = weakRun.lock()) liveRun->Resume(frame);
        };
        // From a worker it goes on at the next step of its own layer, which may run while the app is paused.
        if (IsMainThread()) {
            resume();
        } else {
            Tasks().Post(resume, detail::StepOwner::Of(weakRun));
        }
    };
}

Routine::Frame Routine::await_suspend(Frame caller) const {
    frame_.promise().run = caller.promise().run;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void RoutineRun::Start() {
    routine_->frame_.promise().run = weak_from_this();
    Resume(routine_->frame_);
}

void RoutineRun::Stop() {
    stopped_ = true;
    if (!executing_) routine_.reset();
}

void RoutineRun::Resume(std::coroutine_handle<> frame) {
    if (!IsRunning()) return;

    const auto keepAlive = shared_from_this();
    const LayerScope scope(GetLayer());
    Tasks().SwapRunningRoutine(this);  // The scope puts back the former one.
    executing_ = true;
    frame.resume();
    executing_ = false;

    const bool ended = routine_->frame_.done();
    if (ended) console::RunGuarded([this] { routine_->await_resume(); });
    if (ended || stopped_) routine_.reset();
}

void detail::ResumeForRoutine(const std::weak_ptr<RoutineRun>& routine, std::coroutine_handle<> frame) {
    const std::shared_ptr<RoutineRun> run = routine.lock();
    if (!run || !IsMainThread()) {
        frame.resume();
        return;
    }
    const LayerScope scope(run->GetLayer());
    Tasks().SwapRunningRoutine(run.get());  // The scope puts back the former one.
    frame.resume();
}

Layer detail::StepOwner::GetLayer() const {
    if (!isRoutines) return layer;
    // What a routine that has ended left behind is the app's.
    const std::shared_ptr<RoutineRun> run = routine.lock();
    return run && run->IsRunning() ? run->GetLayer() : Layer::App;
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->Stop();
}

}  // namespace platform
