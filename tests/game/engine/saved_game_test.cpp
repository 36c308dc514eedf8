/*
 * Checks what is stored of a running game and what a restart makes of it: position, figures, undo
 * history and the price of a wand. Most tests play through the harness, restart it and compare the
 * result with what was there before; others write or damage the stored values directly. Pause puts
 * the current position on disk, while a crash leaves just what was stored by then. One bad value
 * makes GameSaveHelper::Load return nothing, except for an undo step's scoreBefore, which is then
 * treated as absent.
 */
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/engine/save/game_save_helper.h"
#include "game/services/player/player_manager.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;
using Ending = TestRuntime::Ending;

TEST(SavedGame, ARestartBringsBackPositionFiguresModeAndHistory) {
    GameHarness player;
    player.NewGame(GameMode::Daily, true);
    const GameSaveData dealt = player.Snapshot();
    for (int draws = 0; draws < 3; ++draws) player.TapStock();
    player.Score().Score = 35;
    player.Wait(2);
    const GameSaveData left = player.Snapshot();

    player.Restart();
    player.Wait(2);  // The clock stands until the first move.
    EXPECT_EQ(player.Snapshot(), left);
    EXPECT_EQ(GameSaveHelper::Load().value().gameMode, GameMode::Daily);
    // Undoing the three draws leads back to the deal, which shows that the history came back along
    // with the position.
    for (int undos = 0; undos < 3; ++undos) {
        player.Tap("UndoButton");
        player.Settle();
    }
    EXPECT_EQ(player.Snapshot().stacks, dealt.stacks);
}

TEST(SavedGame, IsStoredUnderItsKeysInCompactJson) {
    GameHarness player;
    player.Load({.columns = {"", "-Kh Kc"}});
    player.Score().Time = 61;
    player.DragCard("Kc", 0);
    player.Pause();

    // Kc is card 12 and Kh card 25. The step says that Kc left stack 1 and that Kh was turned up
    // there, which is where the 5 points come from.
    EXPECT_EQ(QKPrefs::GetString("GameSave_Records"),
              R"([{"cards":[12],"origins":[1],"orders":[0],"flips":[25],"scoreBefore":0}])");
    EXPECT_THAT(QKPrefs::GetString("GameSave_Stacks"), testing::StartsWith("[[12],[25],[],"));
    // The list is indexed by card, so its first 1 is the open Kc at index 12.
    EXPECT_THAT(QKPrefs::GetString("GameSave_CardState"), testing::StartsWith("[0,0,0,0,0,0,0,0,0,0,0,0,1,0,"));
    EXPECT_THAT(QKPrefs::GetString("GameSave_RandomCards"), testing::StartsWith("[0,1,2,"));
    EXPECT_EQ(QKPrefs::GetString("GameSave_Time"), "61");
    EXPECT_EQ(QKPrefs::GetString("GameSave_Date"), "01/01/0001");
    const std::pair<const char*, int> numbers[] = {
        {"GameSave_Win", 0},       {"GameSave_Score", 5},     {"GameSave_Step", 1},  {"GameSave_Mode", 0},
        {"GameSave_LevelCode", 0}, {"GameSave_Difficult", 1}, {"GameSave_State", 2},
    };
    // The default of -1 tells a missing key from a stored 0.
    for (const auto& [key, value] : numbers) EXPECT_EQ(QKPrefs::GetInt(key, -1), value) << key;
}

TEST(SavedGame, ACrashBringsBackTheLatestDeal) {
    GameHarness player;
    player.NewGame();
    const GameSaveData dealt = player.Snapshot();
    player.TapStock();
    // The deal was stored when it was dealt. The draw after it was not, so a crash takes it back.
    player.Restart(Ending::Crash);
    EXPECT_EQ(player.Snapshot().stacks, dealt.stacks);
}

TEST(SavedGame, AWandsMoveIsStoredWithItsPriceOrNeitherIs) {
    using Moment = std::function<void(GameHarness&)>;
    // The count starts at 3, and move and price must reach the disk together. While the wand
    // swings neither has, so a bought one leaves 3 and an unused earned one makes 4. Once the card
    // is on its way both have, which leaves 2 and 3.
    struct Case {
        const char* what;
        bool earned;
        Moment before;
        Ending ending;
        bool moved;
        int wands;
    };
    const Moment swinging = [](GameHarness& player) { player.Wait(0.5); };
    const Moment flying = [](GameHarness& player) {
        // An ASSERT returns from the lambda alone, so after a failure the case still goes on to
        // its restart.
        ASSERT_TRUE(player.WaitUntil([&] { return IsFoundation(player.Game().GetCard(CardId("Ah"))->StackId); }));
        ASSERT_FALSE(player.Game().AreCardsAtRest());
    };
    const Moment settled = [](GameHarness& player) { player.Settle(); };
    const Moment given = [&](GameHarness& player) {
        // The 2 is added to the count, not put in its place: 3 + 2 = 5, still without the price of
        // the swinging wand.
        PlayerManager::Instance()->SetMagicCount(2, true);  // A reward, as the gift's.
        swinging(player);
    };
    const Case cases[] = {
        {"a bought wand, swinging", false, swinging, Ending::Crash, false, 3},
        {"a bought wand, swinging as the game is closed", false, swinging, Ending::Quit, false, 3},
        {"a bought wand, swinging as two more are given", false, given, Ending::Crash, false, 5},
        {"a bought wand, its card in the air", false, flying, Ending::Crash, true, 2},
        {"a bought wand, settled", false, settled, Ending::Crash, true, 2},
        {"an earned wand, swinging", true, swinging, Ending::Crash, false, 4},
        {"an earned wand, its card in the air", true, flying, Ending::Crash, true, 3},
        {"an earned wand, settled", true, settled, Ending::Crash, true, 3},
    };
    GameHarness player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one harness, so the count is put back to 3 before each.
        PlayerManager::Instance()->GMSetMagicCount(3, true);
        player.Load({.columns = {"-Ah -5c 9s", "Kd"}});
        player.Pause();  // The position is on disk.
        player.Resume();
        EventManager::PostMessageData(MsgType::Game_MagicUse, c.earned);
        c.before(player);

        player.Restart(c.ending);
        EXPECT_EQ(PlayerManager::Instance()->MagicCount(), c.wands);
        EXPECT_EQ(IsFoundation(player.StackOf("Ah")), c.moved);
        EXPECT_EQ(player.View("Ah").IsUp(), c.moved);
        EXPECT_EQ(player.Score().Score, c.moved ? 10 : 0);
    }
}

TEST(SavedGame, ADrawThreeGameWithAnOpenTableauDoesNotWinItself) {
    GameHarness player;
    player.Load({.columns = {"Kc"}, .draw3 = true});
    player.Restart();
    // The tableau is open, but with 51 cards in the stock a draw-three game may not complete
    // itself, so none has been drawn.
    EXPECT_EQ(player.Game().GetTable().Stock().Count(), 51);
}

TEST(SavedGame, AWinIsNotLostByClosingAtTheLastCardOrDuringItsAnimation) {
    GameHarness player;
    player.Win();
    // There is no Settle before this, so the restart falls into the win's animation. The win must
    // be counted once and the finished deal must not come back.
    player.Restart();
    EXPECT_EQ(PlayerManager::Instance()->GetSuitStatisticsWin(1), 1);
    EXPECT_FALSE(player.Game().HasDeal());

    player.Load({.columns = {"Kd"}, .foundations = "Kc Kh Ks Qd"});
    ASSERT_FALSE(player.Score().IsWin);
    // Just Kd is left to play and the win is not in yet, so the count can reach 2 only if the last
    // card is still played.
    player.Restart();
    EXPECT_EQ(PlayerManager::Instance()->GetSuitStatisticsWin(1), 2);
}

TEST(SavedGame, ADamagedValueMakesTheSnapshotCountAsNone) {
    TestRuntime runtime;
    const GameSaveData sound = NearlyWon().ToSnapshot();
    Json twice = sound.stacks;
    // Card 0 now lies in two places and the card it replaces in none, although the number of cards
    // is still right.
    twice[0][0] = 0;
    // Besides text that does not parse, these are well-formed values that break a rule: card
    // numbers end at 51, stacks do not go below 0, a step needs as many origins as cards, and
    // there is no month 31.
    const std::pair<const char*, std::string> damages[] = {
        {"GameSave_Stacks", "[[1,"},
        {"GameSave_Stacks", "[[0]]"},
        {"GameSave_Stacks", twice.dump()},
        {"GameSave_CardState", "[1,0]"},
        {"GameSave_CardState", "{}"},
        {"GameSave_RandomCards", "[52]"},
        {"GameSave_RandomCards", ""},
        {"GameSave_Records", "oops"},
        {"GameSave_Records", R"([{"cards":[52],"origins":[0]}])"},
        {"GameSave_Records", R"([{"cards":[1],"origins":[-1]}])"},
        {"GameSave_Records", R"([{"cards":[1,2],"origins":[0]}])"},
        {"GameSave_Records", R"([{"cards":[1],"origins":[0],"flips":[99]}])"},
        {"GameSave_Date", "31/31/2025"},
    };
    for (const auto& [key, value] : damages) {
        // The sound values are written again and loaded on each pass, so a refusal can come only
        // from the one value damaged after that.
        sound.Save();
        ASSERT_EQ(GameSaveHelper::Load(), sound);
        QKPrefs::SetString(key, value);
        EXPECT_EQ(GameSaveHelper::Load(), std::nullopt) << key << " = " << value;
    }
    sound.Save();
    QKPrefs::SetInt("GameSave_Difficult", 2);
    EXPECT_EQ(GameSaveHelper::Load(), std::nullopt);
}

TEST(SavedGame, ARestoredHistoryHoldsEachUndoToTheScoreBeforeItsAction) {
    GameHarness player;
    player.Load({.columns = {"", "", "-Qc 5d"}, .foundations = "Kh Ks"});
    // The kings come down for -10 each and go back for +10 each, so the score runs 0, -10, -20,
    // -10, 0. Each step keeps the figure from before it.
    for (const auto& [card, stack] : {std::pair{"Kh", 0}, {"Ks", 1}, {"Kh", kFirstFoundation}, {"Ks", 8}}) {
        player.DragCard(card, stack);
        player.Settle();
    }
    ASSERT_EQ(player.Score().Score, 0);

    player.Restart();
    std::vector<std::optional<int>> befores;
    for (const RecordSaveData& record : player.Snapshot().records) befores.push_back(record.scoreBefore);
    EXPECT_THAT(befores, testing::ElementsAre(0, -10, -20, -10));
    // The stored score is an upper limit, not a target: the first undo ends at its -10, but the
    // second falls to -25, below its -20. Each undo also costs 5, as in -10 - 10 - 5 = -25, then
    // -25 + 10 - 5 = -20 and -20 + 10 - 5 = -15.
    for (const int score : {-10, -25, -20, -15}) {
        player.Tap("UndoButton");
        player.Settle();
        EXPECT_EQ(player.Score().Score, score);
    }
}

TEST(SavedGame, AnUndoStepStoredWithoutItsScoreOrWithADamagedOneIsHeldOnlyByItsTakeOffsAndCost) {
    // The two large numbers lie a multiple of 2^32 away from -8, so cutting them to 32 bits would
    // yield -8. They have to be refused as out of range, just as -8.5 may not be rounded.
    const std::pair<std::string_view, int> stored[] = {
        {R"("scoreBefore":-8)", -8},  // As this build stores it.
        {"", 0},                      // As the builds before it did.
        {R"("scoreBefore":null)", 0},
        {R"("scoreBefore":"-8")", 0},
        {R"("scoreBefore":-8.5)", 0},
        {R"("scoreBefore":[-8])", 0},
        {R"("scoreBefore":4294967288)", 0},
        {R"("scoreBefore":-4294967304)", 0},
    };
    GameHarness player;
    for (const auto& [score, afterUndo] : stored) {
        SCOPED_TRACE(score);
        player.Load({.columns = {"-3c 9s", "8d", "4c Ah"}, .waste = "7c"});
        player.Score().Score = -8;
        player.DragCard("Ah", kFirstFoundation);
        player.Settle();
        player.Pause();
        const std::string step = fmt::format(R"({{"cards":[{}],"origins":[2],"orders":[0],"flips":[])", CardId("Ah"));
        // The exact text is checked first, so that the edit below differs from a real step in its
        // score alone.
        ASSERT_EQ(QKPrefs::GetString("GameSave_Records"), "[" + step + R"(,"scoreBefore":-8}])");
        QKPrefs::SetString("GameSave_Records", "[" + step + (score.empty() ? "" : ",") + std::string(score) + "}]");
        QKPrefs::Save();

        // Ending by a crash keeps the game from storing its own history over the edited one.
        player.Restart(Ending::Crash);
        ASSERT_EQ(player.StackOf("Ah"), kFirstFoundation);
        // The ace gave 10 on top of -8.
        EXPECT_EQ(player.Score().Score, 2);
        player.Tap("UndoButton");
        player.Settle();
        EXPECT_EQ(player.StackOf("Ah"), 2);
        EXPECT_EQ(player.Score().Score, afterUndo);
    }
}

TEST(SavedGame, AGapAtTheTopOfTheFanIsClosedOnRestoreAndUndoneWithTheLastAction) {
    GameHarness player;
    GameSaveData data = Position{.columns = {"9h"}, .waste = "2c 3c 4c", .rest = 0}.ToSnapshot();
    // Builds a position in which 4c has gone to column 1 without the fan being refilled, so the
    // top place of the waste is empty.
    std::erase(data.stacks[kWasteTop], CardId("4c"));
    data.stacks[1].push_back(CardId("4c"));
    data.records.push_back({{CardId("4c")}, {kWasteTop}, {}, {}});
    player.Game().Load(data);
    EXPECT_EQ(player.StackOf("3c"), kWasteTop);
    EXPECT_EQ(player.StackOf("2c"), kWasteSecond);
    // The moves that close the gap join the step already there instead of forming a new one, so a
    // single undo brings all three cards back.
    EXPECT_THAT(player.Snapshot().records,
                testing::ElementsAre(RecordSaveData{
                    {CardId("2c"), CardId("3c"), CardId("4c")}, {kWasteRest, kWasteSecond, kWasteTop}, {0, 0, 1}, {}}));

    player.Settle();
    ASSERT_TRUE(player.Game().Undo());
    player.Settle();
    EXPECT_EQ(player.Snapshot().stacks,
              Position({.columns = {"9h"}, .waste = "2c 3c 4c", .rest = 0}).ToSnapshot().stacks);
}

TEST(SavedGame, TheGameStartsOnADamagedSnapshotAndKeepsTheRest) {
    bool damage = false;
    // The hook leaves the first start alone. Once damage is set, it breaks the stored stacks
    // before the restarted game reads them.
    GameHarness player({}, [&] {
        if (damage) QKPrefs::SetString("GameSave_Stacks", "[[1,");
    });
    PlayerManager::Instance()->SetStar(70, false);
    damage = true;
    player.Restart();
    EXPECT_EQ(player.Driver().GetGameState(), GameState::UnStarted);
    // The stars are stored apart from the game, so losing the snapshot does not touch them.
    EXPECT_EQ(PlayerManager::Instance()->Star(), 70);

    player.NewGame();
    player.TapStock();
    EXPECT_EQ(player.Score().Step, 1);
}

}  // namespace
}  // namespace test
