/*
 * Checks the options page, the language list, the statistics table and the developer window by
 * pressing their controls and comparing what they show with the stored settings and figures. The
 * options fixture opens its page in the constructor, while the statistics tests fill in their data
 * first and then go through the menu. Many tests switch the language while a page exists and
 * compare positions, because labels, icons, knobs and columns must change sides with the reading
 * direction. Restarts separate what is stored from what lasts for one run only.
 */
#include "game/screens/developer/ui_dev.h"
#include "game/screens/options/ui_option.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/settings/gm_setting.h"
#include "platform/ui/graphics/text.h"
#include "tests/game/screens/screen_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class OptionsPage : public ScreenTest {
protected:
    // A test therefore begins with the page open, but has to open it again itself after a restart
    // or after closing it.
    OptionsPage() { Click("OptionsButton"); }
};

TEST_F(OptionsPage, EachSwitchShowsAndChangesItsOwnSetting) {
    // Pairs a row with the getter of the setting behind it. A row wired to the wrong setting
    // fails, since its own getter would not change after the tap.
    const std::pair<std::string, bool (SettingManager::*)() const> switches[] = {
        {"SoundRow", &SettingManager::Sound},
        {"HintRow", &SettingManager::Hint},
        {"LeftHandRow", &SettingManager::LeftHand},
        {"MagicWandRow", &SettingManager::MagicWand},
        {"CardCountsRow", &SettingManager::ShowCardCounts},
        {"ToolbarRow", &SettingManager::ToggleToolbar},
        {"AutoCompleteRow", &SettingManager::AutoComplete},
    };
    std::map<std::string, bool> before;
    for (const auto& [row, setting] : switches) {
        // The value is noted before the tap, and is compared twice: with the switch now, and with
        // the switch after the restart, where it must be the opposite.
        before[row] = (Settings().*setting)();
        EXPECT_EQ(Get<Toggle>(row + "/Switch").IsOn(), before[row]) << row;
        Tap(row + "/Switch");
        EXPECT_NE((Settings().*setting)(), before[row]) << row;
    }

    Restart();
    Click("OptionsButton");
    for (const auto& [row, was] : before) EXPECT_NE(Get<Toggle>(row + "/Switch").IsOn(), was) << row;
}

TEST_F(OptionsPage, TheLeftHandMirrorsTableAndToolbar) {
    Click("LeftHandRow/Switch");
    Click("BackButton");
    Settle();
    EXPECT_LT(Find("UndoButton").WorldPosition().x, Find("HintButton").WorldPosition().x);
    EXPECT_LT(Find("HintButton").WorldPosition().x, Find("OptionsButton").WorldPosition().x);
    // With the left hand the stock lies within the leftmost seventh of the screen.
    EXPECT_LT(GripOver(kStock).x, Device().screen.Size().x / 7);
}

TEST_F(OptionsPage, RowsReadFromTheRightInArabicAndBackInEnglish) {
    const auto xOf = [this](const std::string& path) { return Find(path).WorldBounds().Center().x; };
    // The knob of a switch that is on sits at the end where the line finishes.
    const auto knobAtTheEnd = [&](bool rightToLeft) {
        // The knob's offset from the middle of the switch tells its side. When sound is on, it
        // must be negative in a language read from the right and positive otherwise; when sound is
        // off, the comparison turns round, so the check holds in both states.
        const float knob = xOf("SoundRow/Switch/Knob") - xOf("SoundRow/Switch");
        return Settings().Sound() == (rightToLeft ? knob < 0 : knob > 0);
    };
    const auto rowReadsRightToLeft = [&] {
        // The arrows must be turned as well as moved, which shows as a negative horizontal scale.
        return xOf("SoundRow/Tile") > xOf("SoundRow/Label") && xOf("SoundRow/Label") > xOf("SoundRow/Switch") &&
               xOf("LanguageRow/Value") > xOf("LanguageRow/Arrow") && Find("LanguageRow/Arrow").WorldScale().x < 0 &&
               xOf("UIOption/BackButton") > xOf("UIOption/Title") &&
               Find("UIOption/BackButton/Icon").WorldScale().x < 0 && knobAtTheEnd(true);
    };
    // Kept for the last line of the test: returning to English must bring the tile back to the
    // very same place, with no drift from the changes between.
    const float tileInEnglish = xOf("SoundRow/Tile");
    EXPECT_FALSE(rowReadsRightToLeft());
    EXPECT_TRUE(knobAtTheEnd(false));
    EXPECT_LT(xOf("UIOption/BackButton"), xOf("UIOption/Title"));

    I18NManager::Instance()->SetLanguage("Arabic");
    Step(1);
    EXPECT_TRUE(rowReadsRightToLeft());
    // Mirrored parts must still lie inside their row; an arrow turned about the wrong point could
    // end up beyond its edge.
    const Rect row = Find("LanguageRow").WorldBounds();
    for (const char* part : {"LanguageRow/Tile", "LanguageRow/Arrow"}) {
        const Rect inside = Find(part).WorldBounds();
        EXPECT_TRUE(row.Contains(inside.Min()) && row.Contains(inside.Max())) << part;
    }
    EXPECT_EQ(Get<Text>("SoundRow/Label").Style().horizontal, HorizontalAlignment::Right);

    // The switch takes taps where it is drawn, and its tick is not mirrored.
    const bool sound = Settings().Sound();
    Click("SoundRow/Switch");
    EXPECT_NE(Settings().Sound(), sound);
    EXPECT_TRUE(knobAtTheEnd(true));
    // The tick belongs to the "On" part of the switch, so the sound is turned on again before
    // looking at it.
    if (!Settings().Sound()) Click("SoundRow/Switch");
    EXPECT_GT(Find("SoundRow/Switch/On/Tick").WorldScale().x, 0);

    // Goes from one right-to-left language straight to another, which must not turn the row back.
    I18NManager::Instance()->SetLanguage("Hebrew");
    Step(1);
    EXPECT_TRUE(rowReadsRightToLeft());

    I18NManager::Instance()->SetLanguage("English");
    Step(1);
    EXPECT_FALSE(rowReadsRightToLeft());
    EXPECT_TRUE(knobAtTheEnd(false));
    EXPECT_FLOAT_EQ(xOf("SoundRow/Tile"), tileInEnglish);
}

TEST_F(OptionsPage, TheToolbarReadsFromTheRightInArabicAndTheLeftHandTurnsItAgain) {
    const auto xOf = [this](const std::string& path) { return Find(path).WorldPosition().x; };
    const float stockInEnglish = GripOver(kStock).x;
    I18NManager::Instance()->SetLanguage("Arabic");
    Click("BackButton");
    Settle();
    EXPECT_LT(xOf("UndoButton"), xOf("HintButton"));
    EXPECT_LT(xOf("HintButton"), xOf("OptionsButton"));
    // The language turns the toolbar but leaves the cards alone; the stock moves with the
    // left-hand setting, not with the reading direction.
    EXPECT_FLOAT_EQ(GripOver(kStock).x, stockInEnglish);

    Click("OptionsButton");
    // The two mirrorings cancel out, so undo, hint and options stand in the reverse of the order
    // checked above.
    Click("LeftHandRow/Switch");
    Click("BackButton");
    Settle();
    EXPECT_GT(xOf("UndoButton"), xOf("HintButton"));
    EXPECT_GT(xOf("HintButton"), xOf("OptionsButton"));
}

TEST_F(OptionsPage, DrawThreeAsksFirst) {
    const auto& requests = Listen(MsgType::Game_NewGame);
    // The switch is only a question at first. Both the cancel button and the back key must put it
    // back to off and leave the setting unchanged.
    Click("Draw3Row/Switch");
    Click("CancelButton");
    EXPECT_FALSE(Get<Toggle>("Draw3Row/Switch").IsOn());
    Click("Draw3Row/Switch");
    Back();
    EXPECT_FALSE(Get<Toggle>("Draw3Row/Switch").IsOn());
    EXPECT_FALSE(Settings().Draw3());

    Click("Draw3Row/Switch");
    Click("OkButton");
    Settle();
    // Three presses of the switch but one confirmation, so one new game is requested, and it is
    // already played with three cards.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].DataAs<GameStart>()->mode, GameMode::Winnable);
    EXPECT_TRUE(Settings().Draw3());
    EXPECT_TRUE(Game().IsDraw3());
    EXPECT_FALSE(IsShown("UIOption"));
}

TEST_F(OptionsPage, ASwitchThatShowedAnotherValueStoresItsSettingAgainOnOpening) {
    Back();
    Settings().SetLeftHand(true);  // Changed while the window was closed.
    // The listener is added after the setting was changed, so it counts just what the opening of
    // the page causes.
    const auto& layouts = Listen(MsgType::Game_LeftHandLayout);
    Click("OptionsButton");
    EXPECT_TRUE(Get<Toggle>("LeftHandRow/Switch").IsOn());
    // Bringing the switch in line with the setting counts as a change and stores the setting once
    // more, which posts the layout message one time. On the next opening they agree and the count
    // stays at 1.
    EXPECT_EQ(layouts.size(), 1);
    EXPECT_TRUE(Settings().LeftHand());

    Back();
    Click("OptionsButton");  // Nothing differs now.
    EXPECT_EQ(layouts.size(), 1);
}

TEST_F(OptionsPage, ALanguageIsAppliedByClosingAndDiscardedByTheBackKey) {
    Click("LanguageRow");
    Tap("French");
    // The back key leaves the list without applying French, so the title stays English and English
    // is still the marked row afterwards.
    Back();
    EXPECT_EQ(TextOf("UIOption/Title"), "Options");

    Click("LanguageRow");
    EXPECT_TRUE(IsShown("English/Selected"));
    // Turkish is further down the list and has to be scrolled into view before it can be tapped.
    Scroll(Find("UILanguage/Viewport"), -30);
    Wait(1);
    Tap("Turkish");
    Click("UILanguage/BackButton");
    EXPECT_EQ(TextOf("LanguageRow/Value"), "Türkçe");
    EXPECT_EQ(TextOf("UIOption/Title"), "Ayarlar");

    Back();
    // The table under the page must have changed its language too, not just the page that was
    // open.
    EXPECT_EQ(TextOf("Header/Moves/Value"), Localize("menu.moves") + " 0");
    EXPECT_EQ(TextOf("UndoButton/Label"), Localize("menu.undo"));

    Restart();
    Click("OptionsButton");
    Click("LanguageRow");
    // No scrolling this time: the list has to open at the chosen language.
    EXPECT_TRUE(CanTap(Find("Turkish")));
}

TEST_F(OptionsPage, TheLanguageListsRadiosStandWhereItsLinesEndInArabic) {
    const auto xOf = [this](const std::string& path) { return Find(path).WorldBounds().Center().x; };
    for (const char* language : {"English", "Arabic"}) {
        const bool rightToLeft = std::string_view(language) == "Arabic";
        I18NManager::Instance()->SetLanguage(language);
        Click("LanguageRow");
        ASSERT_TRUE(IsShown(std::string(language) + "/Selected")) << language;
        EXPECT_EQ(xOf("German/Radio") < xOf("German/Name"), rightToLeft) << language;
        EXPECT_EQ(xOf(std::string(language) + "/Selected/Radio") < xOf("German"), rightToLeft) << language;
        // The radio of the selected row must be in one column with those of the other rows.
        EXPECT_FLOAT_EQ(xOf(std::string(language) + "/Selected/Radio"), xOf("German/Radio")) << language;
        EXPECT_EQ(Get<Text>("German/Name").Style().horizontal,
                  rightToLeft ? HorizontalAlignment::Right : HorizontalAlignment::Left);
        EXPECT_EQ(xOf("UILanguage/OkButton/Icon") > xOf("UILanguage/OkButton/Label"), rightToLeft) << language;
        // The scroll bar runs down the side where the lines begin, clear of them.
        EXPECT_EQ(xOf("UILanguage/Scrollbar") < xOf("UILanguage/Viewport"), rightToLeft) << language;
        EXPECT_FALSE(Find("UILanguage/Scrollbar").WorldBounds().Overlaps(Find("German").WorldBounds())) << language;
        // Closes the list and then the page, and opens the page again so that the next language
        // starts from the same state.
        Back();
        Back();
        Click("OptionsButton");
    }
}

TEST_F(OptionsPage, TheCodeSwitchesDeveloperModeUnlessItIsInterrupted) {
    // Feeds the letters one by one and returns whether developer mode is on afterwards, so the
    // same helper serves for complete and partial input.
    const auto enter = [](std::string_view letters) {
        for (const char letter : letters) UIOption::CheckGM(letter);
        return GMSetting::Instance()->GMEnable;
    };
    const std::string_view code = UIOption::GmTiggerTarget;
    Back();
    // Enters four letters, then opens the options, then enters the rest. The opening drops what
    // was entered so far, so the remainder must not complete the code.
    enter(code.substr(0, 4));
    Click("OptionsButton");
    EXPECT_FALSE(enter(code.substr(4)));

    // A wrong letter clears the leftover input. After it the full code turns the mode on, and
    // entering it once more turns it off.
    enter("?");
    EXPECT_TRUE(enter(code));
    EXPECT_FALSE(enter(code));
    EXPECT_FALSE(HasLogged(code));
}

class StatisticsPage : public ScreenTest {
protected:
    // Collects the texts of one column in the order of the node tree. Tests address them by
    // position: the heading is at 0, the games played at 1 and the win rate at 4.
    std::vector<std::string> Figures(const std::string& column) const {
        std::vector<std::string> texts;
        for (const Text* text : Find("Figures/" + column).GetComponentsInChildren<Text>()) {
            texts.push_back(text->GetText());
        }
        return texts;
    }
};

TEST_F(StatisticsPage, SumsTheModesAndResetsOnlyAfterAYes) {
    StatisticsData& statistics = Player().GetStatisticsData();
    // The arguments are the number of cards drawn, whether the game was won, the moves, the score
    // and the time. Two wins at one card and a loss at three give 2 of 3 won, or 66.7%, a best
    // score of 3,000 and a total of 4,000.
    statistics.Set(1, true, 120, 3000, 95);
    statistics.Set(1, true, 130, 1000, 200);
    statistics.Set(3, false, 0, 0, 0);
    Click("PlayButton");
    Click("StatisticsButton");
    EXPECT_FALSE(IsShown("UIMenu"));

    Click("ResetButton");
    // The no must leave the figures as they were, which the three columns below confirm. The lost
    // game adds to the games played but leaves the best values at 0.
    Click("NoButton");
    EXPECT_THAT(Figures("All"), ElementsAre("All games", "3", "2", "0", "66.7%", "120", "95", "3,000", "4,000"));
    EXPECT_THAT(Figures("Draw1"), ElementsAre("Draw 1", "2", "2", "1", "100.0%", "120", "95", "3,000", "4,000"));
    EXPECT_THAT(Figures("Draw3"), ElementsAre("Draw 3", "1", "0", "0", "0.0%", "0", "0", "0", "0"));

    Click("ResetButton");
    Click("YesButton");
    // With no games played the rate is written as "0%", without the decimal that "0.0%" has for a
    // lost game.
    EXPECT_THAT(Figures("All"), ElementsAre("All games", "0", "0", "0", "0%", "0", "0", "0", "0"));
    Click("OkButton");
    EXPECT_FALSE(IsShown("UIStatistics"));
}

TEST_F(StatisticsPage, NumbersTakeTheFormOfTheLanguage) {
    StatisticsData& statistics = Player().GetStatisticsData();
    // A seven-digit score makes the grouping visible. The total is 1,458,320 + 1,000 = 1,459,320,
    // and the fewest moves are 130, not 1,200.
    statistics.Set(1, true, 1'200, 1'458'320, 95);
    statistics.Set(1, true, 130, 1000, 200);
    statistics.Set(3, false, 0, 0, 0);
    // Played, won, win rate, best moves, best score and total, as each language writes them.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"English", {"3", "2", "66.7%", "130", "1,458,320", "1,459,320"}},
        {"German", {"3", "2", "66,7\u00A0%", "130", "1.458.320", "1.459.320"}},
        {"French", {"3", "2", "66,7\u00A0%", "130", "1\u202F458\u202F320", "1\u202F459\u202F320"}},
        {"Turkish", {"3", "2", "%66,7", "130", "1.458.320", "1.459.320"}},
        {"Arabic", {"3", "2", "66.7\u200E%\u200E", "130", "1,458,320", "1,459,320"}},
        {"Japanese", {"3", "2", "66.7%", "130", "1,458,320", "1,459,320"}},
    };
    for (const auto& [language, expected] : cases) {
        I18NManager::Instance()->SetLanguage(language);
        Click("PlayButton");
        Click("StatisticsButton");
        const std::vector<std::string> all = Figures("All");
        // Leaves out the heading, the entry at 3 and the best time, so the comparison is about the
        // numbers whose form may differ.
        EXPECT_THAT((std::vector{all[1], all[2], all[4], all[5], all[7], all[8]}), testing::ContainerEq(expected))
            << language;
        Click("OkButton");
    }
    I18NManager::Instance()->SetLanguage("Turkish");
    statistics.Reset();
    Click("PlayButton");
    Click("StatisticsButton");
    // Turkish puts the percent sign in front, and this must hold for the rate without any games as
    // well.
    EXPECT_EQ(Figures("Draw3")[4], "%0");
}

TEST_F(StatisticsPage, TheTableReadsFromTheRightInArabic) {
    I18NManager::Instance()->SetLanguage("Arabic");
    Click("PlayButton");
    Click("StatisticsButton");
    const auto xOf = [this](const std::string& path) { return Find(path).WorldBounds().Center().x; };
    // From right to left: icon, label, the column for all games, then the columns for one and for
    // three cards.
    EXPECT_GT(xOf("WonLine/Icon"), xOf("WonLine/Label"));
    EXPECT_GT(xOf("WonLine/Label"), xOf("All/Won"));
    EXPECT_GT(xOf("All/Won"), xOf("Draw1/Won"));
    EXPECT_GT(xOf("Draw1/Won"), xOf("Draw3/Won"));
    // The highlight has to move along with the column it lies behind.
    EXPECT_FLOAT_EQ(xOf("Highlight"), xOf("All"));
    EXPECT_EQ(Get<Text>("WonLine/Label").Style().horizontal, HorizontalAlignment::Right);
    const Rect table = Find("Figures").WorldBounds();
    // The last column is now the leftmost, so its lower left corner shows whether the mirrored
    // table still fits its frame.
    EXPECT_TRUE(table.Contains(Find("Draw3").WorldBounds().Min()));
}

using DeveloperWindow = ScreenTest;

TEST_F(DeveloperWindow, KeepsItsFlagForTheRunAndCallsUpNoMoreMoves) {
    Hub().ShowDev();
    Wait(kWindowSeconds);
    Tap("ForceWinRow/Switch");
    // The button closes the developer window and opens the one for a game without moves.
    Click("NoMoreMoveButton");
    EXPECT_TRUE(PerRun<DevHelper>().forceWin);
    EXPECT_FALSE(IsShown("UIDev"));
    EXPECT_TRUE(IsShown("UINoMoreMove"));

    // The flag lives as long as the run, so a restart must show the switch turned off again.
    Restart();
    Hub().ShowDev();
    EXPECT_FALSE(Get<Toggle>("ForceWinRow/Switch").IsOn());
}

}  // namespace
}  // namespace test
