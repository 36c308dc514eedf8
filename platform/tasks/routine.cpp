#include "platform/tasks/routine.h"

#include <utility>

#include "platform/base/console.h"
#include "platform/tasks/scheduler.h"
#include "platform/tasks/waits.h"

namespace platform {

namespace {

/// Whatever wakes a routine, or a task that its step began, goes on at once when that happens on the main thread in a
/// frame in which the routine's layer runs, and otherwise at the next step of that layer: from a worker, or from the
/// step of a screen in front while the app is paused. Either way it goes on in its layer, by that layer's clock.
template <class Resume>
void GoOnInLayer(const std::weak_ptr<RoutineRun>& run, Resume&& resume) {
    const detail::StepOwner owner = detail::StepOwner::Of(run);
    if (IsMainThread() && IsLayerRunning(owner.GetLayer())) {
        resume();
    } else {
        Tasks().Post(std::forward<Resume>(resume), owner);
    }
}

}  // namespace

std::function<void()> Routine::promise_type::Continuation(std::coroutine_handle<> frame) const {
    return [weakRun = run, frame] {
        GoOnInLayer(weakRun, [weakRun, frame] {
            if (const auto liveRun = weakRun.lock()) liveRun->Resume(frame);
        });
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
    if (routine.expired() || !IsMainThread()) {
        frame.resume();
        return;
    }
    GoOnInLayer(routine, [routine, frame] {
        const std::shared_ptr<RoutineRun> run = routine.lock();
        if (!run) {
            frame.resume();
            return;
        }
        const LayerScope scope(run->GetLayer());
        Tasks().SwapRunningRoutine(run.get());  // The scope puts back the former one.
        frame.resume();
    });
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
