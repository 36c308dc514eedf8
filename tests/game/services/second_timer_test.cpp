#include "game/services/tools/second_timer.h"

#include <chrono>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace game {
namespace {

TEST(SecondTimer, TicksOnTheFrameThatEndsEachSecond) {
    // The main loop's frame is a whole number of nanoseconds, and so a little short of a 60th of a second.
    const double mainLoopFrame =
        std::chrono::duration<double>(std::chrono::nanoseconds(std::chrono::seconds(1)) / 60).count();
    for (const double frame : {1.0 / 60, mainLoopFrame, 1.0 / 30, 0.01, 0.02, 0.04, 0.05, 0.1}) {
        SCOPED_TRACE(fmt::format("{} s a frame", frame));
        SecondTimer timer;
        std::vector<long> ticks;
        for (long frames = 1; ticks.size() < 10 && frames <= 10'000; ++frames) {
            if (timer.Tick(frame)) ticks.push_back(frames);
        }
        ASSERT_EQ(ticks.size(), 10U);
        for (std::size_t second = 0; second < ticks.size(); ++second) {
            EXPECT_EQ(ticks[second], std::lround(static_cast<double>(second + 1) / frame)) << "second " << second + 1;
        }
    }
}

TEST(SecondTimer, ALongFrameAddsOneSecondAndStartsAgain) {
    SecondTimer timer;
    EXPECT_TRUE(timer.Tick(2.5));
    EXPECT_FALSE(timer.Tick(0.9));
    EXPECT_TRUE(timer.Tick(0.1));
}

}  // namespace
}  // namespace game
