#pragma once

#include <chrono>
#include <vector>

#include "platform/base/event.h"
#include "platform/host/display.h"
#include "platform/host/frame.h"
#include "platform/host/runtime.h"
#include "platform/rendering/renderer.h"

namespace platform {

/// Runs frames in a window at the target rate, and draws those in which the scene was marked as changed and that
/// differ from the one before. While nothing changes and nothing comes, the frames of a few beats run at one wake,
/// each for its own beat. While the window is minimised or has no focus it only waits; while the front layer pauses
/// the app, frames run on.
class MainLoop {
public:
    MainLoop(Display& display, Runtime& runtime);

    /// Returns once the window was closed or the app asked to quit, and the run has been ended in good order.
    void Run();

    /// Raised a few times a second while the window is away, when no frames run.
    Event<> idled;

    /// Raised once, when the first frame is up: a place for what the window needs but its first picture does not.
    Event<> firstFrameShown;

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const input::Event& event);
    void UpdatePause();
    /// Paints the whole picture in this many frames to come, the next one among them.
    void RepaintWhole(int frames);
    /// What a paused loop does instead of a frame.
    void Idle();
    /// The frames of the beats that passed in the last wait before the one of now.
    void RunOwedFrames();
    void RunFrame(Clock::time_point beat);
    static Clock::duration FramePeriod();
    void DrawIfChanged();
    /// Waits for the next frame, or while paused for an event.
    std::vector<input::Event> TakeEvents();

    Display& display_;
    Runtime& runtime_;
    Renderer renderer_;
    DrawList shown_;
    DrawList next_;
    ChangeWatch drawn_;
    /// Whether anything changed in the last round of frames.
    ChangeWatch quiet_;
    /// Whether the last round of frames changed nothing and took no event, so that the next may run several.
    bool isIdle_ = false;
    int dueFrames_ = 1;
    Clock::time_point lastFrame_;
    Clock::time_point nextFrame_;
    bool hasFocus_ = true;
    bool isMinimized_ = false;
    /// How many of the next frames are painted whole, however little changed.
    int wholePicturesDue_ = 1;
    bool takesText_ = false;
};

}  // namespace platform
