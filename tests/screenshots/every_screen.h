#pragma once

#include <span>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/game_harness.h"

namespace test {

struct ScreenVariant {
    std::string name;
    platform::Vec2 size;
    std::string locale;
};

/// The variants in English.
std::span<const ScreenVariant> ScreenShapes();
std::string VariantName(const testing::TestParamInfo<ScreenVariant>& info);

/// A `TEST_P(EveryScreen, ...)` plays the game in English at 9:16, 9:19 and 3:4, and at 9:19, which is the
/// narrowest, in German, Arabic, Thai and Japanese.
class EveryScreen : public testing::TestWithParam<ScreenVariant>, public GameHarness {
protected:
    EveryScreen() : GameHarness({.screen = platform::DeviceScreen(GetParam().size), .locale = GetParam().locale}) {}

    /// Waits, by default for a window to open, and saves "windows/<name>/<variant>.png".
    void Shoot(const std::string& name, double afterSeconds = 0.5);

    /// Statistics of 240 games, whose totals run into the millions.
    static void PlayManyGames();
};

/// A few windows whose numbers and lines take another form, in French, Turkish and Hebrew.
class OtherLanguages : public EveryScreen {};

}  // namespace test
