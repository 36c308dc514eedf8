/*
 * Photographs the result, calendar and shop windows in each variant of EveryScreen. A test first
 * puts the player's data in place, then opens a window and steps through it by taps and Back.
 * Shoot waits before it takes its picture, so successive calls add up to a timeline of one
 * animation.
 */
#include "game/screens/hub/ui_controller.h"
#include "game/services/player/player_manager.h"
#include "game/services/themes/theme_manager.h"
#include "tests/screenshots/every_screen.h"

namespace test {
namespace {

using namespace game;

TEST_P(EveryScreen, Result) {
    Win();
    Shoot("win", 3);
    Tap("TapToSkip");
    Shoot("result_entrance", 0.9);
    // This wait follows the last one, so the picture is taken 3.9 s after the tap.
    Shoot("result", 3);
    Tap("StarHelp");
    Shoot("result_star_help");
}

TEST_P(EveryScreen, Calendar) {
    for (const int day : {1, 2, 3, 5, 6, 8, 9, 10, 12, 15}) {
        PlayerManager::Instance()->GetDaily().SetTodayScore(2025, 6, day, 100);
    }
    UIController::Instance()->ShowDaily(UDDaily{true, 0, true, {2025, 6, 15}});
    // The three pictures fall 1, 2.4 and 4.4 s after the calendar opens.
    Shoot("calendar_crown", 1);
    Shoot("calendar_medal", 1.4);
    Shoot("calendar", 2);
    Tap("Cell11");
    Shoot("calendar_solved_day");
    PressBack();
    UIController::Instance()->ShowDailyTip();
    Shoot("daily_tip");
}

TEST_P(EveryScreen, Shop) {
    // Stars and the owned theme are set before the shop opens, so that its first picture shows
    // them.
    PlayerManager::Instance()->GMSetStar(1250, true);
    PlayerManager::Instance()->GetUserTheme().AddTheme("Theme06", true);
    Tap("ThemesButton");
    Shoot("shop_backgrounds");
    Tap("themeTheme08");
    Shoot("shop_buy_background");
    PressBack();
    // The purchase window needs time to close before the tab behind it can be tapped.
    Wait(0.5);
    Tap("FacesTab");
    Shoot("shop_faces");
    Tap("BacksTab");
    Shoot("shop_backs");
    Tap(Find("Backs/Content").Child(4));
    Shoot("shop_buy_back");
    PressBack();
    UIController::Instance()->ShowThemeTip();
    Shoot("theme_tip");
    PressBack();
    UIController::Instance()->ShowThemeNew(*ThemeManager::Instance()->GetThemeData("Theme09"), {});
    Shoot("theme_new");
}

}  // namespace
}  // namespace test
