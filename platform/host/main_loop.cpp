#include "platform/host/main_loop.h"

#include <algorithm>
#include <utility>

#include "platform/base/console.h"
#include "platform/base/overloaded.h"
#include "platform/host/frame.h"
#include "platform/host/services.h"
#include "platform/input/event_system.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/stage.h"

namespace platform {
namespace {

/// The driver may paint the first frames after a resize into buffers of the old size, which it replaces only once it
/// has presented one; those frames are painted whole again after it.
constexpr int kWholePicturesAfterResize = 3;

/// While nothing changes, the frames of up to this many beats run together at one wake, each for its own beat: to an
/// idle window a wake costs more than its frames. Whatever the window system brings ends the wait at the next beat.
constexpr int kIdleBeatsPerWake = 4;

}  // namespace

MainLoop::MainLoop(Display& display, Runtime& runtime)
    : display_(display), runtime_(runtime), renderer_(display.PresentsParts()) {
    CurrentStage().SetDeviceScale(display_.GetLetterbox().Scale());
}

void MainLoop::Run() {
    lastFrame_ = nextFrame_ = Clock::now();
    // Even an app that starts without the focus shows its first picture.
    RunFrame(Clock::now());
    DrawIfChanged();
    console::Info("The first frame is up");
    firstFrameShown.Raise();

    // A screen of the front layer pauses the app but not the frames, in which it goes on by itself.
    while (!runtime_.IsQuitRequested()) {
        const std::vector<input::Event> events = TakeEvents();
        // What ended the wait belongs to the frame of now, after those of the beats that passed before.
        RunOwedFrames();
        for (const input::Event& event : events) Handle(event);

        if (IsHostPaused()) {
            Idle();
        } else {
            RunFrame(Clock::now());
        }
        if (!isMinimized_ && (!IsHostPaused() || wholePicturesDue_ > 0)) DrawIfChanged();
        // The input method speaks over another channel than the window system, which the wait watches.
        isIdle_ = events.empty() && !quiet_.TakeChange() && wholePicturesDue_ == 0 && !takesText_;
    }
    SetAppPaused(runtime_, true);
    runtime_.Quit();
}

void MainLoop::Handle(const input::Event& event) {
    const auto deliver = [this](const auto& input) {
        if (IsHostPaused()) return;
        const LayerScope scope(InputLayer(runtime_));
        Input().Deliver(input);
    };
    const Overloaded handlers{
        [&](const input::Pointer& pointer) {
            // Not every desktop hands the focus to a window that is clicked.
            if (pointer.phase == input::Pointer::Phase::Down) Handle(input::Focus{true});
            deliver(pointer);
        },
        [this](const input::Focus& focus) {
            hasFocus_ = focus.hasFocus;
            UpdatePause();
        },
        [this](const input::Minimize& minimize) {
            isMinimized_ = minimize.isMinimized;
            RepaintWhole(1);
            UpdatePause();
        },
        [this](const input::Resize&) {
            CurrentStage().SetDeviceScale(display_.GetLetterbox().Scale());
            UpdateLayout();  // The canvas passes the new scale on to the atlases.
            RepaintWhole(kWholePicturesAfterResize);
        },
        [this](const input::Expose&) { RepaintWhole(1); },
        [](const input::Quit&) { RequestQuit(); },
        deliver,
    };
    std::visit(handlers, event);
}

void MainLoop::UpdatePause() {
    const bool paused = isMinimized_ || !hasFocus_;
    if (paused == IsHostPaused()) return;
    SetAppPaused(runtime_, paused);
    lastFrame_ = nextFrame_ = Clock::now();
    if (!paused) RepaintWhole(1);
}

void MainLoop::RepaintWhole(int frames) {
    wholePicturesDue_ = std::max(wholePicturesDue_, frames);
}

void MainLoop::Idle() {
    // What played on into the pause has its sound device closed once it has ended.
    Audio().Advance(0);
    idled.Raise();
}

void MainLoop::RunOwedFrames() {
    const Clock::duration period = FramePeriod();
    for (int i = 1; i < dueFrames_ && !IsHostPaused() && !runtime_.IsQuitRequested(); ++i) {
        RunFrame(nextFrame_ - period * (dueFrames_ - i));
    }
}

void MainLoop::RunFrame(Clock::time_point beat) {
    beat = std::max(beat, lastFrame_);
    AdvanceFrame(runtime_, std::chrono::duration<double>(beat - std::exchange(lastFrame_, beat)).count());

    const bool takesText = Input().Focus() != nullptr;
    if (std::exchange(takesText_, takesText) != takesText) display_.SetTextInput(takesText);
    if (TakeMinimizeRequest()) display_.Minimize();
}

void MainLoop::DrawIfChanged() {
    // An unmarked scene is not even walked. A resize, an expose and a return from a pause repaint it all regardless,
    // so that a change that was missed cannot stay on the screen.
    const bool isWhole = wholePicturesDue_ > 0;
    if (isWhole) --wholePicturesDue_;
    if (!drawn_.TakeChange() && !isWhole) return;
    CurrentStage().Draw(next_);
    if (!isWhole && next_ == shown_) return;

    renderer_.Render(next_, display_.GetLetterbox(), isWhole ? nullptr : &shown_);
    std::swap(shown_, next_);
    display_.Present(renderer_.WindowPart());
}

std::vector<input::Event> MainLoop::TakeEvents() {
    dueFrames_ = 1;
    // A signal does not always interrupt the wait, so a paused loop looks up this often.
    if (IsHostPaused()) return display_.PollEvents(Display::kLongestUnasked);

    // A late frame moves the beat; the next ones do not hurry to catch up.
    const Clock::duration period = FramePeriod();
    nextFrame_ = std::max(nextFrame_ + period, Clock::now());
    if (!isIdle_) return display_.TakeEventsAt(nextFrame_);

    const Clock::time_point first = nextFrame_;
    std::vector<input::Event> events = display_.TakeEventsBetween(first, first + period * (kIdleBeatsPerWake - 1));
    dueFrames_ =
        1 + static_cast<int>(std::clamp<Clock::rep>((Clock::now() - first) / period, 0, kIdleBeatsPerWake - 1));
    nextFrame_ = first + period * (dueFrames_ - 1);
    return events;
}

MainLoop::Clock::duration MainLoop::FramePeriod() {
    return Clock::duration(std::chrono::seconds(1)) / Time().TargetFrameRate();
}

}  // namespace platform
