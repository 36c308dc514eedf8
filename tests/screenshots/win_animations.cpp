#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/game/game_harness.h"

namespace {

TEST(Screenshots, WinAnimations) {
    constexpr int kAnimations = 7;
    constexpr int kFrames = 8;
    for (int id = 1; id <= kAnimations; ++id) {
        test::GameHarness game;
        game.Driver().VictoryAnimationId = id;
        game.Win();
        for (int frame = 0; frame < kFrames; ++frame) {
            game.Wait(0.9);
            game.Screenshot(fmt::format("win/{}_{}", id, frame));
        }
    }
}

}  // namespace
