/*
 * Checks how windows open, close and replace each other above the card table, mostly through the
 * hub and the buttons a player would press. The tests share the screen fixture, which supplies the
 * running game, the finding and tapping of nodes and the passing of time. Effects are read from
 * which windows are shown, from their texts and positions, and from messages recorded by
 * listeners. Several tests change the language or restart the game, and the expectations that
 * follow depend on that order.
 */
#include "game/services/themes/theme_manager.h"
#include "platform/resources/resources.h"
#include "platform/ui/graphics/image.h"
#include "tests/game/screens/screen_test.h"

namespace test {
namespace {

using namespace game;
using WindowHub = ScreenTest;

TEST_F(WindowHub, TheBackKeyClosesWindowsTopFirstAndLeavesTheTableAlone) {
    Click("OptionsButton");
    EXPECT_FALSE(IsShown("UIGame"));
    // The guide opens above the options, so there are two windows for the back key to take down,
    // the upper one first.
    Click("GuideRow");

    Back();
    EXPECT_FALSE(IsShown("UIGuide"));
    EXPECT_TRUE(IsShown("UIOption"));
    Back();
    EXPECT_FALSE(IsShown("UIOption"));
    // With no window left, this press must neither hide the table nor pause the game.
    Back();
    EXPECT_TRUE(IsShown("UIGame"));
    EXPECT_FALSE(IsPaused());

    // After the table is shown with both arguments false, the same key does pause.
    Hub().ShowGame(false, false);
    Back();
    EXPECT_TRUE(IsPaused());
}

TEST_F(WindowHub, OnlyAToastOpensWhileTheGamePlaysItself) {
    // The replay message sets the game playing by itself. The assertion makes sure of that, since
    // the taps below would prove nothing otherwise.
    EventManager::PostMessage(MsgType::Game_ReplaceGame);
    ASSERT_TRUE(Driver().IsAutoPlay());
    Tap("PlayButton");
    Tap("WandButton");
    Hub().ShowFloatTip("Wait");

    EXPECT_FALSE(IsShown("UIMenu"));
    EXPECT_EQ(Hub().canvasGo->Find("UIMagicWandUseTip"), nullptr);
    EXPECT_TRUE(IsShown("UITip"));
}

TEST_F(WindowHub, EveryBackgroundReplacesTheLastAndAMissingOneLeavesIt) {
    // Adds two themes after the existing rows: "Lost" has no background prefab, and "Shifted" has
    // one with a position and margins of its own. The restart comes after both writes so that the
    // new run loads them.
    WriteAsset("Text/theme.csv", *Assets().LoadText("Text/theme") + "Lost,19,Lost,0,0\nShifted,20,Shifted,0,0\n");
    WriteAsset("Prefabs/Theme/Shifted.json",
               R"({"include": "Prefabs/Theme/Background", "position": [30, 40], "margins": [5, 6, 7, 8]})");
    Restart();
    ThemeManager& themes = *ThemeManager::Instance();
    for (const ThemeData& theme : themes.GetThemeDatas()) {
        themes.SetTheme(theme.id);
        // One child means that the previous background was removed, not just covered.
        ASSERT_EQ(Hub().themeParent->ChildCount(), 1);
        const Node& background = Hub().themeParent->Child(0);
        // "Lost" has nothing to put in place, so the background of the theme set before it stays.
        // That is "Theme18", which must therefore remain the last row of the table ahead of the
        // added ones.
        EXPECT_EQ(background.Name(), theme.id == "Lost" ? "Theme18" : theme.id);
        // Position and offsets are zero for "Shifted" too: a background fills its parent whatever
        // its prefab says.
        EXPECT_EQ(background.LocalPosition(), Vec3(0));
        EXPECT_EQ(background.OffsetMin(), Vec2(0));
        EXPECT_EQ(background.OffsetMax(), Vec2(0));
    }
}

TEST_F(WindowHub, ANewToastReplacesTheLastAndRemovesItself) {
    Hub().ShowFloatTip("One");
    // The second toast appears 1 s after the first and is checked at the age of 1.5 s, then again
    // at 2 s, when it must be gone. At the first check the first toast would have been 2.5 s old,
    // so its own removal must not have taken the second one along.
    Wait(1);
    Hub().ShowFloatTip("Two");
    Wait(1.5);
    EXPECT_EQ(TextOf("UITip/Message"), "Two");
    // A toast lies above the table without catching the taps meant for it.
    EXPECT_TRUE(CanTap(Find("PlayButton")));
    Wait(0.5);
    EXPECT_EQ(Hub().canvasGo->Find("UITip"), nullptr);
}

TEST_F(WindowHub, AMessageBoxGetsOneAnswer) {
    std::string answers;
    const auto ask = [&](const std::string& title) {
        // The first callback is the no and the second the yes; each adds its letter, so the string
        // records both the order and the number of answers.
        Hub().ShowMessageNYDialog(title, "Sure?", [&] { answers += 'n'; }, [&] { answers += 'y'; });
        Wait(kWindowSeconds);
    };
    ask("Title");
    EXPECT_EQ(TextOf("UIMessageDialog/Title"), "Title");
    // Presses the button a second time right after the first. The box must answer once, hence the
    // single "y" in the result.
    Tap("OkButton");
    Click("OkButton");
    ask("");
    // The cross and the back key both count as a no, which gives the two "n" at the end.
    Click("UINYBox/CloseButton");
    ask("");
    Back();
    EXPECT_EQ(answers, "ynn");
}

TEST_F(WindowHub, TheGuideIsLeafedThroughAndReopensAtItsFirstPage) {
    int closings = 0;
    Hub().ShowGuide([&] { ++closings; });
    Wait(kWindowSeconds);
    // From the first page, back has nowhere to go, then the pages run 2, 3 and 2 again, so the
    // heading must be that of the second page.
    for (const char* button : {"PreviousButton", "NextButton", "NextButton", "PreviousButton"}) Tap(button);
    EXPECT_EQ(TextOf("UIGuide/Heading"), "The columns");
    while (IsShown("NextButton")) Tap("NextButton");
    Click("DoneButton");

    // This opening comes from a message and brings no callback. The count stays at 1, so the
    // callback of the first opening is not called again when this one closes.
    EventManager::PostMessage(MsgType::UI_ShowGuide);
    EXPECT_EQ(TextOf("UIGuide/Heading"), "The goal");
    Back();
    EXPECT_EQ(closings, 1);
}

// The daily challenge's pictures fill their days, or run their bar, from the right as the calendar does, but with
// upright figures, crowns and buttons: each is another picture, not a turned one.
TEST_F(WindowHub, TheDailyPicturesRunFromTheRightWhereTheLanguageDoes) {
    struct Picture {
        std::string_view path;
        int guidePage;  // 0 for the daily tip.
        std::string sprite;
    };
    const Picture pictures[] = {
        {"UIDailyGuide/Page1/Picture", 1, "guide_daily_play"},
        {"UIDailyGuide/Page2/Picture", 2, "guide_daily_crown"},
        {"UIDailyGuide/Page3/Picture", 3, "guide_daily_medals"},
        {"UIDailyTip/Hero", 0, "hero_daily"},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.path);
        // Opens the window that holds the picture and leafs to its page: page 3 takes two taps,
        // page 1 and the tip none.
        const auto open = [&] {
            if (picture.guidePage == 0) {
                Hub().ShowDailyTip();
            } else {
                Hub().ShowDailyGuide();
            }
            Wait(kWindowSeconds);
            for (int page = 1; page < picture.guidePage; ++page) Tap("NextButton");
        };
        const auto shown = [&] {
            // A positive scale shows that the picture is not turned by mirroring its node; the
            // direction must come from another sprite, whose name ends in "_rtl".
            EXPECT_GT(Find(picture.path).WorldScale().x, 0);
            return Get<Image>(picture.path).GetSprite()->name;
        };
        const std::string mirrored = picture.sprite + "_rtl";

        open();
        EXPECT_EQ(shown(), picture.sprite);
        // The sequence covers a change between two languages that both read from the right, one to
        // the left-reading direction and one back again. It ends in Arabic, which the reopening
        // below needs.
        for (const char* language : {"Arabic", "Hebrew", "English", "Arabic"}) {
            I18NManager::Instance()->SetLanguage(language);
            Step(1);
            const bool rightToLeft = std::string_view(language) != "English";
            EXPECT_EQ(shown(), rightToLeft ? mirrored : picture.sprite) << language;
        }

        // Opened again in Arabic, it shows the same picture, and after English the first again.
        Back();
        open();
        EXPECT_EQ(shown(), mirrored);
        // Also leaves the language as the next picture expects it, since its first check is for
        // the plain sprite.
        I18NManager::Instance()->SetLanguage("English");
        Step(1);
        EXPECT_EQ(shown(), picture.sprite);
        Back();
    }
}

TEST_F(WindowHub, TheMenuStartsGamesAndOffersOnlyWhatIsPossible) {
    const auto& requests = Listen(MsgType::Game_NewGame);
    const auto& replays = Listen(MsgType::Game_ReplaceGame);
    for (const char* button : {"ReplayButton", "WinnableButton", "NewGameButton"}) {
        Click("PlayButton");
        EXPECT_TRUE(IsShown("DailyTip"));
        Click(button);
        EXPECT_FALSE(IsShown("UIMenu"));
        // The new deal must come to rest and the ad be closed before the next round can press the
        // play button.
        Settle();
        DismissAd();
    }
    // Three buttons but two requests: the replay goes out as the other message, which is counted
    // at the end.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].DataAs<GameStart>()->mode, GameMode::Winnable);
    EXPECT_EQ(requests[1].DataAs<GameStart>()->mode, GameMode::Random);

    const DateTime today = GetClock().Now();
    // With a score for today the daily badge has to go. With the game complete the replay button
    // does nothing: the menu stays open and the count of replays stays at 1.
    Player().GetDaily().SetTodayScore(today.Year(), today.Month(), today.Day(), 100);
    Driver().SetGameState(GameState::GameComplete);
    Click("PlayButton");
    Click("ReplayButton");
    EXPECT_TRUE(IsShown("UIMenu"));
    EXPECT_FALSE(IsShown("DailyTip"));
    EXPECT_EQ(replays.size(), 1);
}

TEST_F(WindowHub, AButtonsIconAndBadgeStandWhereItsLineBeginsAndEnds) {
    const auto xOf = [this](const std::string& path) { return Find(path).WorldBounds().Center().x; };
    for (const char* language : {"English", "Arabic", "Hebrew"}) {
        const bool rightToLeft = std::string_view(language) != "English";
        I18NManager::Instance()->SetLanguage(language);
        Click("PlayButton");
        for (const std::string button : {"NewGameButton", "WinnableButton", "StatisticsButton"}) {
            // Compares the order on screen with the reading direction, so one line covers both: in
            // English the icon must not be to the right of the label, in Arabic and Hebrew it
            // must.
            EXPECT_EQ(xOf(button + "/Icon") > xOf(button + "/Label"), rightToLeft) << language << " " << button;
        }
        EXPECT_EQ(xOf("DailyTip") < xOf("DailyButton"), rightToLeft) << language;
        EXPECT_TRUE(Find("DailyButton").WorldBounds().Contains(Find("DailyButton/Icon").WorldBounds().Center()));
        // The cross closes a dialog from the corner where its line ends, as a title bar's back arrow does.
        EXPECT_EQ(xOf("UIMenu/CloseButton") < xOf("UIMenu/Panel"), rightToLeft) << language;
        Back();
    }
}

TEST_F(WindowHub, PagesAndTheHudKeepClearOfANotch) {
    // The safe area starts at 40 and is 860 high, so its upper edge lies at 900. The toolbar has
    // to stay above the one and the title bar has to end at the other.
    Device().screen.SetSafeArea({0, 40, 540, 860});
    Step();
    EXPECT_GE(Find("Toolbar/Buttons").WorldBounds().Min().y, 40);
    Click("OptionsButton");
    EXPECT_NEAR(Find("UIOption/TitleBar").WorldBounds().Max().y, 900, 0.1);
}

}  // namespace
}  // namespace test
