/*
 * Long runs with random play and with repeated kills, each split into seeded cases that can be
 * repeated singly.
 */
#include <gtest/gtest.h>

#include "tests/desktop/crash_rounds.h"
#include "tests/game/random_player.h"

namespace test {
namespace {

class MillionInputs : public testing::TestWithParam<int> {};

TEST_P(MillionInputs, BreakNoPromise) {
    // A hundred seeds, 1000 to 1099, with 10,000 inputs each make the million.
    EXPECT_NO_THROW(RandomPlayer(1000 + GetParam()).Play(10'000));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MillionInputs, testing::Range(0, 100));

class TwoHundredKills : public testing::TestWithParam<int> {};

TEST_P(TwoHundredKills, LoseNothingThatWasFlushed) {
    // Eight cases of 25 rounds make 200.
    PlayCrashRounds(25, 1000 + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, TwoHundredKills, testing::Range(0, 8));

}  // namespace
}  // namespace test
