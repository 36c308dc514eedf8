#pragma once

#include "platform/time/frame_clock.h"

namespace game {

/// Turns frame time into whole seconds. The rest of a long frame is dropped.
class SecondTimer {
public:
    /// True when a second has passed. Give it the frame's full length (`ExactDelta`): in `float`, sixty frames of a
    /// 60th of a second fall short of a second, and as the rest is dropped each second would take a frame more.
    bool Tick(double frameSeconds) {
        left_ -= frameSeconds;
        if (left_ > platform::FrameClock::Tolerance(1)) return false;
        left_ = 1;
        return true;
    }

private:
    double left_ = 1;
};

}  // namespace game
