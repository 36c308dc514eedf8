/*
 * Drives the developer panel, the debug menu and the game records through a simulated player and
 * checks what they change in the running game. Most tests go through OpenPanel, which turns on
 * GMEnable before it taps. Results are then read back from shared singletons, from the record file
 * or from the nodes on screen.
 */
#include <gmock/gmock.h>

#include "game/engine/developer/gm_play_game_recode_data.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/gm_setting.h"
#include "platform/resources/files.h"
#include "platform/ui/controls/input_field.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;

class DeveloperTest : public testing::Test {
protected:
    // The button is not on show until the setting is on, so a step has to pass between the two
    // before the tap can find it.
    void OpenPanel() {
        GMSetting::Instance()->GMEnable = true;
        player.Step();
        player.Tap("DeveloperButton/Open");
        player.Wait(0.5);
    }

    GameHarness player;
};

TEST_F(DeveloperTest, ThePanelSetsTheCountsThatAreNumbers) {
    EXPECT_FALSE(player.IsShown("DeveloperButton/Open"));
    OpenPanel();
    player.Get<InputField>("Stars/Field").SetText("900");
    // An empty text is no number, so the wand count keeps its 3 while the stars take the 900.
    player.Get<InputField>("Wands/Field").SetText("");
    player.Tap("SaveButton");
    player.Wait(0.5);

    EXPECT_FALSE(player.IsShown("UIGmOption"));
    EXPECT_EQ(PlayerManager::Instance()->Star(), 900);
    EXPECT_EQ(PlayerManager::Instance()->MagicCount(), 3);
}

TEST_F(DeveloperTest, AutoPlayWinsAnEasyDealAndRecordsIt) {
    OpenPanel();
    player.Tap("AutoPlay/Switch");
    player.Tap("AutoPlayButton");
    ASSERT_TRUE(player.WaitUntil([&] { return player.Score().IsWin; }, 60));

    // The file holds one object with an "Items" array, and a missing key or entry makes at()
    // throw, which fails the test. The keys are spelled here as they are stored.
    const Json record = Json::parse(ReadFile(GMPlayGameRecodeData::outPath()).value()).at("Items").at(0);
    EXPECT_EQ(record.at("leveId"), std::to_string(player.Driver().CurrentPlayLevel().value().Id));
    EXPECT_EQ(record.at("Day"), "2025 06-15");
    EXPECT_EQ(record.at("IsCross"), true);
}

TEST_F(DeveloperTest, AutoPlayPausesWhenItIsStuck) {
    const auto& announcements = player.Listen(MsgType::Game_NoMoreMove);
    // Putting the unnamed cards in column 0 leaves nothing to draw, and a lone 9h has nowhere to
    // go, so auto play is stuck from the start.
    player.Load({.columns = {"9h"}, .rest = 0});
    GMSetting::Instance()->GMEnable = true;
    player.Driver().AutoFlop(true);
    player.Wait(0.5);
    EXPECT_THAT(announcements, testing::SizeIs(1));
    EXPECT_TRUE(player.Driver().IsPauseAutoRun);
}

TEST_F(DeveloperTest, TheDebugMenuStartsHiddenShowsTheFrameRateAndOpensTheTestWindow) {
    ASSERT_FALSE(player.IsShown("DebugMenu"));
    Handle(player.Find("Windows").Find("DebugMenu"))->SetActive(true);
    player.Wait(1.1);
    EXPECT_EQ(player.Get<Text>("DebugMenu/Fps").GetText(), "FPS:<color=#FF0000>60</color>");

    player.Tap("DebugMenu/Test");
    EXPECT_TRUE(player.IsShown("UIDev"));
}

TEST_F(DeveloperTest, RecordModeHidesTheControlsAndPlaysTheDeal) {
    OpenPanel();
    player.Tap("RecordModeButton");
    player.Wait(5.5);
    EXPECT_FALSE(player.IsShown("Toolbar"));
    EXPECT_FALSE(player.IsShown("DeveloperButton"));
    EXPECT_GT(player.Score().Step, 0);
}

TEST_F(DeveloperTest, AbandonedGamesAreListedEvenOverABrokenFile) {
    // The text breaks off inside its array and cannot be parsed.
    ASSERT_TRUE(WriteFileAtomically(GMPlayGameRecodeData::outPath(), "{\"Items\":[{"));
    player.NewGame();  // Not recorded: developer mode is off.
    GMSetting::Instance()->GMEnable = true;
    player.NewGame();
    // Set directly, so that the game ended by the next call can be recognised in the list by its
    // 45.
    player.Score().Score = 45;
    player.NewGame();

    OpenPanel();
    player.Tap("RecordsButton");
    player.Step();
    EXPECT_EQ(player.Find("RecodeGroup/Content").ChildCount(), 2);
    EXPECT_EQ(player.Get<Text>("RecodeGroup/Content/score").GetText(), "45");
    EXPECT_EQ(player.Get<Text>("RecodeGroup/Content/iscross").GetText(), "False");
}

}  // namespace
}  // namespace test
