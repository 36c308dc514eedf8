#include <gtest/gtest.h>

#include "tests/game/random_player.h"

namespace test {
namespace {

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, BreaksNoPromise) {
    EXPECT_NO_THROW(RandomPlayer(1000 + GetParam()).Play(10'000));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Range(0, 100));

}  // namespace
}  // namespace test
