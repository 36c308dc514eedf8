#include "game/screens/hub/ui_controller.h"
#include "game/services/player/player_manager.h"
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

// The calendar, its bar and the guide's pictures of them, which run from the right in Hebrew.
TEST_P(OtherLanguages, DailyMedals) {
    for (const int day : {1, 2, 3, 5, 6, 8, 9, 10, 12, 15}) {
        game::PlayerManager::Instance()->GetDaily().SetTodayScore(2025, 6, day, 100);
    }
    game::UIController::Instance()->ShowDaily(game::UDDaily{true, 0, true, {2025, 6, 15}});
    Shoot("calendar", 4.5);  // Once the medal that was won has flown in.
    PressBack();
    game::UIController::Instance()->ShowDailyGuide();
    for (int page = 1;; ++page) {
        Shoot("daily_guide_" + std::to_string(page));
        if (!IsShown("NextButton")) break;
        Tap("NextButton");
    }
}

}  // namespace
}  // namespace test
