/*
 * Captures each win animation as a numbered series of frames, for each of the screen shapes.
 */
#include <fmt/format.h>

#include "tests/screenshots/every_screen.h"

namespace test {
namespace {

// A separate suite, so it can be instantiated with parameters of its own.
class EveryShape : public EveryScreen {};

TEST_P(EveryShape, WinAnimations) {
    constexpr int kAnimations = 7;
    constexpr int kFrames = 8;
    for (int id = 1; id <= kAnimations; ++id) {
        Driver().VictoryAnimationId = id;
        Win();
        // Eight steps of 0.87 cover 6.96 in total.
        for (int frame = 0; frame < kFrames; ++frame) Shoot(fmt::format("win_{}_{}", id, frame), 0.87);
        Restart();
        NewGame();
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryShape, testing::ValuesIn(ScreenShapes()), VariantName);

}  // namespace
}  // namespace test
