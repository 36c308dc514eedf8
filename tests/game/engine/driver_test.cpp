/*
 * Plays games through the harness and checks what surrounds the bare rules: wins and their
 * rewards, statistics, hints, auto-complete, the wand and the back key. The tests act by pointer
 * or by posting messages, let animations run with Settle or Wait, and then read the score, the
 * table, the windows or the player's records. Several act on purpose while cards still fly or a
 * deal is under way, so adding or removing a Settle changes what they test.
 */
#include <gmock/gmock.h>

#include "game/engine/driver/ud_game_score.h"
#include "game/engine/save/game_save_helper.h"
#include "game/screens/hub/ui_controller.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/setting_manager.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;
using EventManager::PostMessage;
using EventManager::PostMessageData;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class DriverTest : public testing::Test {
protected:
    // Zero stands for a missing hint display as well as for an empty one, so callers need not
    // check first whether the node exists.
    int CountGhosts() const {
        const Node* const hint = player.TryFind("CardHint/Ghosts");
        return hint ? hint->ChildCount() : 0;
    }

    GameHarness player;
    // Members are initialised in the order of their declaration, so the instance is asked for
    // after the harness has been built.
    PlayerManager& records = *PlayerManager::Instance();
};

TEST_F(DriverTest, ANewPlayerWinsTheFirstDealWithThePointer) {
    const auto& results = player.Listen(MsgType::UI_ShowGameComplete);
    EXPECT_LT(player.Driver().CurrentPlayLevel().value().Id, deals::kEasyDealCount);
    player.PlaySolution();
    player.Settle();

    ASSERT_THAT(results, SizeIs(1));
    const UDGameScore& result = *results[0].DataAs<UDGameScore>();
    EXPECT_EQ(result.Score, player.Score().Score);
    EXPECT_GT(result.TimeSeconds, 5);
    EXPECT_THAT(result.IsNewBest, ElementsAre(true, true, true));
    EXPECT_EQ(result.AddStar, 100);
    EXPECT_EQ(result.OldStar, 100);
    EXPECT_EQ(records.GetSuitStatisticsWin(1), 1);
    EXPECT_EQ(GameSaveHelper::GetGameState(), GameState::GameComplete);

    player.Restart();
    EXPECT_FALSE(player.Game().HasDeal());
    // The restart left no deal on the table, so the replay has nothing to deal again and the state
    // stays UnStarted.
    PostMessage(MsgType::Game_ReplaceGame);
    EXPECT_EQ(player.Driver().GetGameState(), GameState::UnStarted);
}

TEST_F(DriverTest, AWinCountsWhenAPageOpensWhileTheLastCardFlies) {
    // Otherwise the table could play the last king by itself, and the win would not come from the
    // tap.
    SettingManager::Instance()->SetAutoComplete(false);
    player.Load({.columns = {"Kc"}, .foundations = "Qc Kh Ks Kd"});
    player.TapCard("Kc");
    // Posted before Settle, while the king is still on its way, so the win has to be counted with
    // a page open above the table.
    PostMessage(MsgType::UI_ShowOption);
    player.Settle();
    EXPECT_EQ(records.GetSuitStatisticsWin(1), 1);
}

TEST_F(DriverTest, TheFifthWinEarnsAWandAndAWinWithoutABestTheLeastStars) {
    const auto& results = player.Listen(MsgType::UI_ShowGameComplete);
    // Against these stored figures the win sets no best, so it earns 25 stars where the three
    // bests of a first win earn 100.
    records.GetStatisticsData().Set(1, true, 1, 9999, 1);
    // Four wins are counted in advance. The next makes five, which the result reports, while the
    // stored progress goes back to 0 and the wands rise from 3 to 4.
    for (int wins = 0; wins < 4; ++wins) records.AddWinProgress();
    // The last card makes it 120 steps, which leaves a bonus of 250 - 120 = 130. The 300 seconds
    // are past the 240 from which the time bonus counts down, so time adds nothing, and the card
    // itself gives 10.
    player.Score().Set(0, 300, 119, false);
    player.Win();
    player.Game().MoveCardFinished();  // A second report of the same win.
    player.Settle();

    ASSERT_THAT(results, SizeIs(1));
    const UDGameScore& result = *results[0].DataAs<UDGameScore>();
    EXPECT_EQ(result.Score, 10 + 130);
    EXPECT_EQ(result.Record, 9999);
    EXPECT_EQ(result.AddStar, 25);
    EXPECT_EQ(result.WinProgress, 5);
    EXPECT_EQ(records.WinProgress(), 0);
    EXPECT_EQ(records.MagicCount(), 4);
}

TEST_F(DriverTest, AnAbandonedGameCountsAsLostButAReplayDoesNot) {
    const GameSaveData dealt = player.Snapshot();
    player.TapStock();
    PostMessage(MsgType::Game_ReplaceGame);
    EXPECT_EQ(player.Snapshot().stacks, dealt.stacks);
    EXPECT_EQ(player.Score().Step, 0);
    PostMessageData(MsgType::Game_NewGame, GameStart{});  // Refused during the deal.
    player.Settle();
    // The replay dealt the same cards again without counting as another game.
    EXPECT_EQ(records.PlayTime(), 1);

    player.TapStock();
    player.NewGame(GameMode::Daily, true);
    EXPECT_EQ(records.GetStatisticsData().Get(1).gamePlayed, 1);
    // The day of the year is used as the index without an offset, into the deals for draw three.
    const deals::Deck& daily = ShippedDeals(3).at(player.GetClock().Now().DayOfYear()).deck;
    EXPECT_THAT(player.Snapshot().randomCards, testing::ElementsAreArray(daily));
}

TEST_F(DriverTest, AHintShowsGhostsUntilItEndsOrTheTableIsTouched) {
    player.Load({.columns = {"-2c 8s 7h 6c", "9d"}});
    const GameSaveData before = player.Snapshot();
    player.Tap("HintButton");
    // This tap comes while the first hint is still on show. It adds no ghosts to the three for 8s,
    // 7h and 6c, and it does not count as another hint used.
    player.Tap("HintButton");
    EXPECT_EQ(CountGhosts(), 3);
    EXPECT_EQ(player.Score().UsedHintTimes, 1);
    // One step of the destination apart, in the units of the display, which is scaled as a card.
    const Node& ghosts = player.Find("CardHint/Ghosts");
    const float step = player.Game().GetStackItem(1)->GetSpacing();
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ghosts.Child(i).AnchoredPosition().y, -step * static_cast<float>(i));
    player.Wait(1.4);
    EXPECT_FALSE(player.IsShown("CardHint"));
    EXPECT_EQ(player.Snapshot().stacks, before.stacks);

    player.Tap("HintButton");
    player.TapCard("8s");  // Through its ghost.
    EXPECT_EQ(CountGhosts(), 0);
    EXPECT_EQ(player.StackOf("8s"), 1);
}

TEST_F(DriverTest, AnIdlePlayerGetsAHintAfterFifteenSeconds) {
    player.Load({.columns = {"-2c 9h"}, .stock = "5s 5d"});
    player.TapStock();
    player.Wait(13.5);
    EXPECT_EQ(player.Score().UsedHintTimes, 0);
    // Together with the wait above, this brackets the delay: the hint may not come within 13.5
    // seconds but must come in the 2 after them.
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsShown("CardHint"); }, 2));

    SettingManager::Instance()->SetHint(false);
    player.TapStock();
    player.Wait(16);
    EXPECT_FALSE(player.IsShown("CardHint"));
    // Still the one from before: with the setting off, 16 idle seconds add none.
    EXPECT_EQ(player.Score().UsedHintTimes, 1);
}

TEST_F(DriverTest, NoMoreMovesIsAnnouncedButNeverBecauseOfHeldCards) {
    const auto& announcements = player.Listen(MsgType::Game_NoMoreMove);
    player.Load({.columns = {"Qs", "9h 8s", "2c", "Ac"}, .rest = 0});
    // With the ace home, 2c can still follow it, so the position is not lost. A message during the
    // grip could come only from leaving the held 9h and 8s out of account.
    player.TapCard("Ac");
    player.Press(player.GripOn(player.View("9h")));
    player.Wait(0.5);
    player.Release();
    EXPECT_THAT(announcements, IsEmpty());

    // This was the last useful move, and the message that follows must come once, not again for
    // each check.
    player.TapCard("2c");
    player.Settle();
    EXPECT_THAT(announcements, SizeIs(1));
}

TEST_F(DriverTest, AutoCompleteTakesHeldCardsBackAndScoresLikeThePlayer) {
    player.Load(NearlyWon());
    player.DragCard("Kd", 1);
    // Kc is picked up before auto-complete begins, so the table has to take it back from the hand.
    player.Press(player.GripOn(player.View("Kc")));
    player.Move({270, 400});
    ASSERT_TRUE(player.WaitUntil([&] { return player.Driver().IsAutoPlay(); }));
    EXPECT_FALSE(player.Game().CanUndo());
    // The pointer still moves and lets go after its cards were taken, which must neither disturb
    // the run nor add a step.
    player.Move({280, 410});
    player.Release();

    ASSERT_TRUE(player.WaitUntil([&] { return player.Score().IsWin; }));
    EXPECT_EQ(player.Score().Step, 8);
    // The drag is the first of the 8 steps and gives 5, and the seven cards sent home give 10
    // each. The bonuses are 250 less the steps, here 242, and 240 less the seconds.
    EXPECT_EQ(player.Score().Score, 5 + 7 * 10 + (250 - 8) + (240 - player.Score().Time));
}

TEST_F(DriverTest, AutoCompleteDrawsWhatIsLeftInTheStock) {
    // Jc, Kc, Qh and Ks are not named, so they lie in the stock and must be drawn before the
    // foundations can be filled.
    player.Load({.foundations = "10c Jh Qs Kd", .waste = "Kh Qc"});
    EXPECT_TRUE(player.WaitUntil([&] { return player.Score().IsWin; }));
}

TEST_F(DriverTest, TheAutoCompleteButtonFollowsUndoAndReplay) {
    SettingManager::Instance()->SetAutoComplete(false);
    player.Load(NearlyWon());
    const auto openTheTableau = [&] {
        player.DragCard("Kd", 1);
        player.Settle();
        EXPECT_TRUE(player.IsShown("AutoButton"));
    };
    // The message is posted even though no button is shown, because the driver has to refuse it by
    // itself and not rely on the button being hidden.
    const auto expectNoOffer = [&] {
        player.Settle();
        EXPECT_FALSE(player.IsShown("AutoButton"));
        PostMessage(MsgType::Game_StartComplete);
        EXPECT_FALSE(player.Driver().IsAutoPlay());
    };

    openTheTableau();
    player.Tap("UndoButton");
    expectNoOffer();

    openTheTableau();
    PostMessage(MsgType::Game_ReplaceGame);
    expectNoOffer();

    player.Load(NearlyWon());
    openTheTableau();
    player.Wait(0.5);
    player.Tap("AutoButton");
    EXPECT_TRUE(player.WaitUntil([&] { return player.Score().IsWin; }));
}

TEST_F(DriverTest, AutoCompleteGivesTheTableBackWhenItIsStuck) {
    // All cards lie open, yet Qd, the one card that fits on Jd, is covered by Kd. Auto-complete
    // therefore finds no move and must not keep control of the table.
    player.Load({.columns = {"Qd Kd"}, .foundations = "Kc Kh Ks Jd"});
    EXPECT_FALSE(player.Driver().IsAutoPlay());
    EXPECT_FALSE(player.Score().IsWin);
}

TEST_F(DriverTest, TheWandPullsACardOutOfItsColumnAndEndsTheHistory) {
    player.Load({.columns = {"-Ac -5d 9h"}, .waste = "5s Ah 6s 7s"});
    player.TapStock();
    PostMessageData(MsgType::Game_MagicUse, false);
    PostMessageData(MsgType::Game_MagicUse, false);  // Refused while the wand swings.
    player.Settle();
    EXPECT_EQ(player.StackOf("Ac"), 7);
    // With the ace gone from underneath, 5d is the lowest card of the column and has to close up
    // to the column's own position.
    EXPECT_EQ(player.View("5d").GetNode().AnchoredPosition(),
              player.Game().GetStackItem(0)->GetNode().AnchoredPosition());
    EXPECT_EQ(player.Score().Score, 10);
    EXPECT_EQ(records.MagicCount(), 2);
    EXPECT_FALSE(player.Game().CanUndo());

    // No hidden card fits here, so the wand takes Ah from the waste and 6s moves up to the top of
    // the fan. An earned wand is not paid for, so the count stays at 2.
    player.Load({.columns = {"-5d 9h"}, .waste = "5s 6s Ah"});
    PostMessageData(MsgType::Game_MagicUse, true);
    player.Settle();
    EXPECT_EQ(player.StackOf("6s"), kWasteTop);
    EXPECT_EQ(records.MagicCount(), 2);
    EXPECT_FALSE(player.Game().CanUndo());
}

TEST_F(DriverTest, AWandWithoutATargetCostsNothingAndAnEarnedOneIsKept) {
    // The column has no hidden card, so the wand has no target: a bought one is not charged and an
    // earned one is added, from 3 to 4.
    player.Load({.columns = {"Ah"}, .draw3 = true});
    PostMessageData(MsgType::Game_MagicUse, false);
    EXPECT_EQ(records.MagicCount(), 3);
    EXPECT_EQ(player.Find("UITip").GetComponentInChildren<Text>()->GetText(), Localize("menu.cannotUseMagicWand"));
    PostMessageData(MsgType::Game_MagicUse, true);
    EXPECT_EQ(records.MagicCount(), 4);

    // One that comes while the table plays itself has nothing to move either.
    player.Load({.columns = {"-Ac 9h"}, .draw3 = true});
    PostMessageData(MsgType::Game_MagicUse, false);
    // The bought wand takes the count from 4 to 3, and this one, finding the table busy, is added
    // to it, so 4 remain.
    PostMessageData(MsgType::Game_MagicUse, true);
    player.Settle();
    EXPECT_EQ(player.StackOf("Ac"), 7);
    EXPECT_EQ(records.MagicCount(), 4);
}

TEST_F(DriverTest, TheBackKeyClosesAWindowOrElseLeavesButNotDuringADeal) {
    player.Tap("PlayButton");
    player.Wait(0.5);
    player.PressBack();
    player.Wait(0.5);
    EXPECT_FALSE(player.IsShown("UIMenu"));

    UIController::Instance()->ShowGame(false, false);  // While it shows, the table keeps the key.
    PostMessage(MsgType::Game_ReplaceGame);
    // The replay is still dealing, so the key does nothing. After Settle the same press pauses the
    // game.
    player.PressBack();
    EXPECT_FALSE(player.IsPaused());
    player.Settle();
    player.PressBack();
    EXPECT_TRUE(player.IsPaused());
}

}  // namespace
}  // namespace test
