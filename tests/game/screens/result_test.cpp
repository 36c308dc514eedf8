/*
 * Plays through the window that follows a win, the daily calendar and the developer panel as a
 * user would, and checks what the screen then shows. Some tests win a game through the harness;
 * others post UI_ShowGameComplete with made-up figures, so that the numbers on display are known
 * exactly. Requests for a deal are caught as messages, so Listen has to come before the tap that
 * sends one. Waits let windows finish moving, while a bare Tap serves to act during the movement.
 * Unless a test sets the clock, today is 15 June 2025.
 */
#include "game/screens/options/ui_option.h"
#include "game/screens/result/ui_game_complete.h"
#include "game/services/game_start.h"
#include "game/services/settings/gm_setting.h"
#include "tests/game/screens/screen_test.h"

namespace test {
namespace {

using namespace game;

class Result : public ScreenTest {
protected:
    // Leaves the result window open and ready to be read. The two frames come between the win and
    // the tap, so that the tap finds its target, and the last wait covers the window's opening.
    void WinAndSkip() {
        Win();
        Step(2);
        Tap("TapToSkip");
        Wait(kWindowSeconds);
    }

    // Plays whichever day the calendar has selected, since no day is passed or tapped. An ad may
    // lie over the table at the start and has to go before the table can settle.
    void PlayDaily() {
        Hub().ShowDaily(std::nullopt);
        Wait(kWindowSeconds);
        Click("UIDaily/Play");
        DismissAd();
        Settle();
    }

    // Writes scores straight into the stored days, from 1 June 2025 on, without playing them. The
    // count must stay within June's 30 days.
    void SolveTheFirstDays(int days) {
        for (int day = 1; day <= days; ++day) Player().GetDaily().SetTodayScore(2025, 6, day, 100);
    }
};

TEST_F(Result, ShowsTheWinKeepsTheBackKeyAndDealsOnce) {
    WinAndSkip();
    EXPECT_EQ(TextOf("Award/Count"), "+100");
    EXPECT_EQ(TextOf("Figures/Score/Value"), std::to_string(Score().Score));
    // The window opens with the old progress and counts up to the new one later, so the same text
    // is read before and after the wait.
    EXPECT_EQ(TextOf("UIGameComplete/Progress/Count"), "0/5");
    Wait(2);
    EXPECT_EQ(TextOf("UIGameComplete/Progress/Count"), "1/5");

    Back();
    const auto& requests = Listen(MsgType::Game_NewGame);
    // The place is taken before the first tap, because the second one has to hit the same spot
    // while the window may already be closing. Two taps without a wait must still send one
    // request.
    const platform::Vec2 button = PointOn(Find("UIGameComplete/NewGame"));
    Tap(button);
    Tap(button);
    EXPECT_EQ(requests.size(), 1);
}

TEST_F(Result, TheVideoDoublesTheStarsAndLeadsToAWinnableDeal) {
    WaitForVideo();
    WinAndSkip();
    const auto& requests = Listen(MsgType::Game_NewGame);
    Tap("UIGameComplete/Video");
    WatchVideo();
    // An assertion rather than an expectation, since front() below must not be called on an empty
    // list.
    ASSERT_TRUE(WaitUntil([&] { return !requests.empty(); }));

    // The win pays 100 stars and the video the same again.
    EXPECT_EQ(Player().Star(), 200);
    EXPECT_EQ(requests.front().DataAs<GameStart>()->mode, GameMode::Winnable);
    EXPECT_TRUE(requests.front().DataAs<GameStart>()->notShowInti);
}

TEST_F(Result, TheThirdWinAsksForARatingAndTheStarHelpShowsOnce) {
    for (int win = 1; win <= 3; ++win) {
        WinAndSkip();
        Wait(1);
        EXPECT_EQ(IsShown("UIRate"), win == 3);
        EXPECT_EQ(IsShown("StarHelp"), win == 1);
        // The third round ends here, as the rating window is up and no further deal is needed.
        if (win == 3) break;
        if (win == 1) {
            // The help is used and its bubble closed within the first round; from the second win
            // on the help must be gone.
            Click("StarHelp");
            Click("StarTip/Bubble");
        }
        Click("UIGameComplete/NewGame");
        Settle();
    }
}

TEST_F(Result, TheTenthDailyWinBringsCrownAndMedalWhichSurviveARestart) {
    // Nine stored days and the one played today make ten, the number at which the bronze medal
    // appears.
    SolveTheFirstDays(9);
    PlayDaily();
    WinAndSkip();
    EXPECT_FALSE(IsShown("UIGameComplete/Video"));

    // The 15th of June 2025 lies in the fifteenth cell.
    Click("UIGameComplete/NewGame");
    // The click has waited 0.6 seconds, in which the crown has not yet landed. Crown and medal
    // must be missing now, or the checks after the longer wait would not show that they arrive.
    EXPECT_FALSE(IsShown("Cell14/Done"));
    EXPECT_FALSE(IsShown("Bronze/Icon"));
    Wait(2.5);
    EXPECT_TRUE(IsShown("Cell14/Done"));
    EXPECT_TRUE(IsShown("Bronze/Icon"));
    // With the 1st to the 9th and the 15th solved, the latest open day is the 14th, which is the
    // cell with index 13.
    EXPECT_TRUE(IsShown("Cell13/Selected"));

    Back();
    EXPECT_TRUE(CanTap(Find("ThemesButton")));

    // A crash gives the game no orderly end, so the crown and the medal must have been stored
    // before it.
    Restart(Ending::Crash);
    Hub().ShowDaily(std::nullopt);
    Wait(kWindowSeconds);
    EXPECT_TRUE(IsShown("Cell14/Done"));
    EXPECT_TRUE(IsShown("Bronze/Icon"));
    EXPECT_FALSE(IsShown("Silver/Icon"));
}

TEST_F(Result, AfterADailyWinTheEmptyTableKeepsTheWandThatAVideoEarns) {
    Player().GMSetMagicCount(0, true);
    SolveTheFirstDays(1);
    PlayDaily();
    WinAndSkip();
    Click("UIGameComplete/NewGame");
    Wait(2.5);
    // Leaving the calendar leads back to the table of the game just won, which has no card left
    // for a wand to move.
    Back();
    ASSERT_TRUE(CanTap(Find("WandButton")));

    WaitForVideo();
    Click("WandButton");
    EXPECT_EQ(TextOf("UIMagicWandUseTip/Title"), Localize("menu.noMoreMagicWand"));
    EXPECT_EQ(TextOf("UIMagicWandUseTip/Count"), "+1");
    Tap("VideoButton");
    WatchVideo();
    Wait(kWindowSeconds);

    EXPECT_FALSE(IsShown("UIMagicWandUseTip"));
    EXPECT_EQ(TextOf("UITip/Message"), Localize("menu.cannotUseMagicWand"));
    // The video pays one wand on top of none. As the move is refused, the wand stays in stock, and
    // the button shows it too.
    EXPECT_EQ(Player().MagicCount(), 1);
    EXPECT_EQ(TextOf("WandButton/Count"), "1");
}

TEST_F(Result, PlayingWhileTheCrownArrivesDealsTheDayThatWasChosenAtTheTap) {
    SolveTheFirstDays(1);
    // The crown for the 1st flies to the first cell, as June 2025 begins on a Sunday.
    Hub().ShowDaily(UDDaily{.showCrownAnim = true, .date = {2025, 6, 1}});
    Wait(kWindowSeconds);
    // A tap without a wait, so that the choice is made while the crown is still on its way.
    Tap("Cell4");
    ASSERT_TRUE(WaitUntil([&] { return IsShown("Cell0/Done"); }));

    const auto& requests = Listen(MsgType::Game_NewGame);
    Click("UIDaily/Play");
    ASSERT_EQ(requests.size(), 1);
    // The cell with index 4 is the 5th. The crown's arrival must not have moved the selection to
    // another day.
    EXPECT_EQ(requests.front().DataAs<GameStart>()->dateTime, platform::DateTime(2025, 6, 5));
}

TEST_F(Result, MissingFlagsAndAnUnknownThemeShowNothing) {
    // The list holds a flag for the score and none for the moves. A missing flag has to count as
    // false instead of being read past the end.
    UDGameScore score{.IsNewBest = {true}};
    score.getThemeReward = "no such theme";
    EventManager::PostMessageData(MsgType::UI_ShowGameComplete, score);
    EXPECT_TRUE(IsShown("Figures/Score/Tag"));
    EXPECT_FALSE(IsShown("Figures/Moves/Tag"));
    EXPECT_FALSE(IsShown("RewardTheme"));
}

TEST_F(Result, FiguresAndTheShareOfPlayersTakeTheFormOfTheLanguage) {
    // The share sits in its colour tag; it depends on the time only through the table of times.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"English", "1,459,320", "1,020", R"(>[0-9]{1,3}\.[0-9]%<)"},
        {"German", "1.459.320", "1.020", ">[0-9]{1,3},[0-9]\u00A0%<"},
        {"Turkish", "1.459.320", "1.020", ">%[0-9]{1,3},[0-9]<"},
        {"Arabic", "1,459,320", "1,020", ">[0-9]{1,3}\\.[0-9]\u200E%\u200E<"},
        {"Japanese", "1,459,320", "1,020", R"(>[0-9]{1,3}\.[0-9]%<)"},
    };
    for (const auto& [language, total, moves, share] : cases) {
        I18NManager::Instance()->SetLanguage(language);
        EventManager::PostMessageData(
            MsgType::UI_ShowGameComplete,
            UDGameScore{.Score = 1'459'320, .Step = 1'020, .TimeSeconds = 200, .Time = "03:20"});
        Wait(kWindowSeconds);
        EXPECT_EQ(TextOf("Figures/Score/Value"), total) << language;
        EXPECT_EQ(TextOf("Figures/Moves/Value"), moves) << language;
        EXPECT_EQ(TextOf("Figures/Time/Value"), "03:20") << language;
        EXPECT_THAT(TextOf("BestPlayer"), testing::ContainsRegex(share)) << language;
        // Closed and waited out, so that the next language is read from a window of its own.
        Get<UIGameComplete>("UIGameComplete").Close(false);
        Wait(kWindowSeconds);
    }
}

TEST_F(Result, TagsAndTheWandBarRunFromTheRightInArabic) {
    const auto bounds = [this](const std::string& path) { return Find(path).WorldBounds(); };
    for (const char* language : {"English", "Arabic"}) {
        const bool rightToLeft = std::string_view(language) == "Arabic";
        I18NManager::Instance()->SetLanguage(language);
        EventManager::PostMessageData(
            MsgType::UI_ShowGameComplete,
            UDGameScore{.IsNewBest = {true, false, false}, .OldWinProgress = 2, .WinProgress = 3});
        Wait(3);
        ASSERT_TRUE(IsShown("Figures/Score/Tag")) << language;
        // The comparison itself must come out differently per language: the tag stands left of the
        // value in English and right of it in Arabic.
        EXPECT_EQ(bounds("Figures/Score/Tag").Center().x < bounds("Figures/Score/Value").Center().x, !rightToLeft)
            << language;
        // The shape is mirrored by a negative scale, which its label must not inherit, or the
        // letters would read backwards.
        EXPECT_EQ(Find("Figures/Score/Tag/Shape").WorldScale().x < 0, rightToLeft) << language;
        EXPECT_GT(Find("Figures/Score/Tag/Label").WorldScale().x, 0) << language;

        // The bar fills from the end where the line begins, towards the wand and the count.
        const Rect groove = bounds("Groove");
        const Rect fill = bounds("Groove/Fill");
        // After three seconds the bar has moved on from 2 to 3 of 5 wins, so it covers 3/5 of the
        // groove.
        EXPECT_NEAR(fill.width, groove.width * 3 / 5, 1) << language;
        EXPECT_NEAR(rightToLeft ? fill.Max().x : fill.Min().x, rightToLeft ? groove.Max().x : groove.Min().x, 1)
            << language;
        EXPECT_EQ(bounds("Progress/Wand").Center().x < groove.Center().x, rightToLeft) << language;
        EXPECT_EQ(bounds("Progress/Count").Center().x < groove.Center().x, rightToLeft) << language;
        Get<UIGameComplete>("UIGameComplete").Close(false);
        Wait(kWindowSeconds);
    }
}

TEST_F(Result, TheAwardItsHelpAndTheStarCountRunFromTheRightInArabic) {
    const auto xOf = [this](const std::string& path) { return Find(path).WorldBounds().Center().x; };
    for (const char* language : {"English", "Arabic"}) {
        const bool rightToLeft = std::string_view(language) == "Arabic";
        I18NManager::Instance()->SetLanguage(language);
        EventManager::PostMessageData(MsgType::UI_ShowGameComplete, UDGameScore{.OldStar = 1'250, .AddStar = 50});
        Wait(3);
        EXPECT_EQ(xOf("Award/Prize/Star") > xOf("Award/Count"), rightToLeft) << language;
        EXPECT_EQ(xOf("Award/StarHelp") < xOf("UIGameComplete/Award"), rightToLeft) << language;
        EXPECT_EQ(xOf("UIGameComplete/Stars") < xOf("UIGameComplete/Award"), rightToLeft) << language;
        EXPECT_EQ(xOf("UIGameComplete/Stars/Star") > xOf("UIGameComplete/Stars/Count"), rightToLeft) << language;

        // The Arabic window, last in the loop, stays open for the checks of the bubble below.
        if (!rightToLeft) {
            Get<UIGameComplete>("UIGameComplete").Close(false);
            Wait(kWindowSeconds);
        }
    }
    // The bubble, which opens once, stands over the help button with its tail pointing down at it, and its cross
    // in the corner where its line ends.
    Click("Award/StarHelp");
    ASSERT_TRUE(IsShown("StarTip/Bubble"));
    EXPECT_NEAR(xOf("Bubble/Tail"), xOf("Award/StarHelp"), Find("Award/StarHelp").WorldBounds().width / 2);
    EXPECT_LT(xOf("Bubble/Cross"), xOf("Bubble/Text"));
    EXPECT_GT(Find("StarTip/Bubble").WorldBounds().Max().x, Find("Award/StarHelp").WorldBounds().Max().x);
}

TEST_F(Result, StarCountsAreGroupedLikeTheScoresBesideThem) {
    I18NManager::Instance()->SetLanguage("German");
    EventManager::PostMessageData(MsgType::UI_ShowGameComplete,
                                  UDGameScore{.Score = 12'345, .OldStar = 1'250, .AddStar = 50});
    Wait(3);
    EXPECT_EQ(TextOf("Figures/Score/Value"), "12.345");
    // The total still shows OldStar; the 50 new stars appear in the award alone.
    EXPECT_EQ(TextOf("UIGameComplete/Stars/Count"), "1.250");
    EXPECT_EQ(TextOf("Award/Count"), "+50");
}

using Calendar = ScreenTest;

TEST_F(Calendar, OffersThisMonthUpToTodayAndAllOfTheLastAndExplainsItselfOnce) {
    GetClock().SetNow({2026, 1, 10, 9});
    Settings().SetNotification(false);
    Hub().ShowDaily(std::nullopt);
    // Two window times, as the guide opens over the calendar after it.
    Wait(2 * kWindowSeconds);
    ASSERT_TRUE(IsShown("UIDailyGuide"));
    Back();
    EXPECT_FALSE(IsShown("Reminder/On"));

    // January 2026 begins on a Thursday.
    Tap(Find("Cell14").WorldBounds().Center());
    // The 1st lies in the cell with index 4, so index 13 is the 10th, today. Index 14 is tomorrow,
    // and tapping it must leave the selection alone.
    EXPECT_TRUE(IsShown("Cell13/Selected"));
    Click("UIDaily/Previous");
    EXPECT_EQ(TextOf("UIDaily/Month"), "December");
    // December 2025 begins on a Monday, so there the index of a cell equals its day: 31 here, and
    // 3 for the day played below.
    EXPECT_TRUE(IsShown("Cell31/Selected"));

    const auto& requests = Listen(MsgType::Game_NewGame);
    Click("Cell3");
    Click("UIDaily/Play");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.front().DataAs<GameStart>()->dateTime, platform::DateTime(2025, 12, 3));

    Settle();
    Hub().ShowDaily(std::nullopt);
    Wait(2 * kWindowSeconds);
    EXPECT_FALSE(IsShown("UIDailyGuide"));
    // The calendar comes back to the month of the day last played, not to the current one.
    EXPECT_EQ(TextOf("UIDaily/Month"), "December");
}

TEST_F(Calendar, TheWeekRunsFromTheRightInArabicAndTheMonthsTurnThatWay) {
    GetClock().SetNow({2026, 1, 10, 9});
    // Marks the guide as already seen, so that it does not cover the calendar.
    QKPrefs::SetBool("ShowDailyGuide", true);
    I18NManager::Instance()->SetLanguage("Arabic");
    Hub().ShowDaily(std::nullopt);
    Wait(kWindowSeconds);
    const auto xOf = [this](const std::string& path) { return Find(path).WorldBounds().Center().x; };
    for (const char* first : {"Weekday0", "Cell0", "Cell35"}) {
        EXPECT_GT(xOf(first), xOf("UIDaily/Calendar")) << first;
    }
    EXPECT_FLOAT_EQ(xOf("Cell0"), xOf("Weekday0"));
    EXPECT_FLOAT_EQ(xOf("Cell7"), xOf("Cell0"));
    // Heights grow upwards, so the first week has the greater y.
    EXPECT_GT(Find("Cell0").WorldPosition().y, Find("Cell7").WorldPosition().y);
    EXPECT_GT(xOf("Cell0"), xOf("Cell1"));
    EXPECT_GT(xOf("UIDaily/Previous"), xOf("UIDaily/Next"));
    EXPECT_GT(xOf("UIDaily/BackButton"), xOf("UIDaily/Guide"));
    EXPECT_GT(xOf("Bronze"), xOf("Gold"));
    EXPECT_GT(Find("Bronze/Days").WorldScale().x, 0);
    EXPECT_FALSE(IsShown("UIDaily/Solved"));
    // The score is stored behind the open calendar's back; selecting the day afterwards makes the
    // calendar look at it.
    Player().GetDaily().SetTodayScore(2026, 1, 10, 100);
    Click("Cell13");
    ASSERT_TRUE(IsShown("UIDaily/Solved"));
    EXPECT_GT(xOf("Solved/Crown"), xOf("Solved/Label"));

    // January 2026 begins on a Thursday, whose column is still the fifth.
    Tap(Find("Cell14").WorldBounds().Center());
    EXPECT_TRUE(IsShown("Cell13/Selected"));
    // Kept as a copy and compared for change, so the test need not spell the Arabic month names.
    const std::string january = TextOf("UIDaily/Month");
    Click("UIDaily/Previous");
    EXPECT_NE(TextOf("UIDaily/Month"), january);
    EXPECT_TRUE(IsShown("Cell31/Selected"));
}

TEST_F(Calendar, TheHiddenCodeOpensDeveloperModeWhoseAutoPlayWinsAnEasyDeal) {
    QKPrefs::SetBool("ShowDailyGuide", true);
    Hub().ShowDaily(std::nullopt);
    Wait(kWindowSeconds);
    const std::string_view code = UIOption::GmTiggerTarget;
    // The code's first letter stands for one target and any other letter for the second, so this
    // works for codes made of two different letters.
    for (const char letter : code) Tap(letter == code.front() ? "Target1" : "Target2");
    EXPECT_TRUE(GMSetting::Instance()->GMEnable);

    // The panel has opened over the calendar, behind which the game then plays.
    Wait(kWindowSeconds);
    Tap("AutoPlay/Switch");
    Click("AutoPlayButton");
    Click("UIDaily/BackButton");
    // A whole game has to be played out here, hence a limit of its own.
    EXPECT_TRUE(WaitUntil([&] { return IsShown("UIGameComplete"); }, 90));
}

TEST_F(Calendar, ThePlayButtonStaysClearOfABanner) {
    constexpr float kBannerPixels = 71;
    // The bottom 71 pixels are taken away, which leaves 960 - 71 = 889 in height. The button's
    // lower edge must lie above them.
    Device().screen.SetSafeArea({0, kBannerPixels, 540, 960 - kBannerPixels});
    Hub().ShowDaily(std::nullopt);
    Wait(kWindowSeconds);
    EXPECT_GT(Find("UIDaily/Play").WorldBounds().Min().y, kBannerPixels);
}

}  // namespace
}  // namespace test
