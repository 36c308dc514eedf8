#include <gtest/gtest.h>

#include "tests/game/random_player.h"

namespace test {
namespace {

class RandomPlay : public testing::TestWithParam<int> {};

// A short round. `make soak` plays a million inputs.
TEST_P(RandomPlay, BreaksNoPromise) {
    EXPECT_NO_THROW(RandomPlayer(GetParam()).Play(600));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 5));

}  // namespace
}  // namespace test
