#pragma once

namespace game {

/// Turns frame time into whole seconds. The rest of a long frame is dropped.
class SecondTimer {
public:
    /// True when a second has passed.
    bool Tick(float frameSeconds) {
        left_ -= frameSeconds;
        if (left_ > 0) return false;
        left_ = 1;
        return true;
    }

private:
    float left_ = 1;
};

}  // namespace game
