#include "tests/screenshots/every_screen.h"

namespace test {
namespace {

TEST_P(OtherLanguages, StatisticsAndLanguages) {
    PlayManyGames();
    Tap("PlayButton");
    Shoot("menu");
    Tap("StatisticsButton");
    Shoot("statistics");
    PressBack();
    Wait(0.5);

    Tap("OptionsButton");
    Wait(0.5);
    Tap("LanguageRow");
    Shoot("language");
}

TEST_P(OtherLanguages, Result) {
    Win();
    Wait(3);
    Tap("TapToSkip");
    Shoot("result", 3);
}

}  // namespace
}  // namespace test
