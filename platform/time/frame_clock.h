#pragma once

#include <algorithm>
#include <atomic>

namespace platform {

/// Game time, which moves only from frame to frame, and only in the frames in which its layer runs; the run counts
/// its frames once, in `FrameNumber`. All times are seconds.
class FrameClock {
public:
    /// A longer frame (a stall, a breakpoint) counts as this long in game time.
    static constexpr double kLongestFrame = 1.0 / 3;

    /// How far short of a time the frames counted towards it may fall and still have reached it, so that a count of
    /// exactly n frames' time does not need one more: a microsecond, and one more for each second of the time, as the
    /// host's frames are whole nanoseconds and so each a little short of what they stand for (16,666,666 ns for a
    /// 60th of a second, short by a microsecond in 25 s). Beyond about a million frames it is more than a frame, so a
    /// timed wait takes no more than half of its frame (waits.h); a delayed message, which has no frame to go by when
    /// it is sent, may then come a frame early.
    static constexpr double Tolerance(double seconds) { return 1e-6 * (1 + seconds); }

    /// The scaled length of this frame.
    float Delta() const { return static_cast<float>(delta_); }
    float UnscaledDelta() const { return static_cast<float>(unscaledDelta_); }
    /// The same in full, for what adds frames up over a long time: a `float` frame is short by a little, which adds
    /// up to a frame in less than a minute.
    double ExactDelta() const { return delta_; }
    double ExactUnscaledDelta() const { return unscaledDelta_; }

    // Since the start of the run. Any thread may read these.
    double Now() const { return now_; }
    double UnscaledNow() const { return unscaledNow_; }

    /// 0 stops game time, 1 is real time.
    float Scale() const { return scale_; }
    void SetScale(float scale) { scale_ = std::max(scale, 0.0F); }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = std::max(framesPerSecond, 1); }

    /// Begins a frame.
    void Advance(double seconds) {
        const double scaled = std::min(seconds, kLongestFrame) * scale_;
        delta_ = scaled;
        unscaledDelta_ = seconds;
        now_ += scaled;
        unscaledNow_ += seconds;
    }

private:
    double delta_ = 0;
    double unscaledDelta_ = 0;
    std::atomic<double> now_ = 0;
    std::atomic<double> unscaledNow_ = 0;
    float scale_ = 1;
    int targetFrameRate_ = 60;
};

}  // namespace platform
