/*
 * Starts the game on stored counts that are negative, too large or at the ends of an int, plays
 * on, and checks that what is read, added up and shown stays in range. The harness takes a
 * callback that writes such seeds at a start. Tests that seed from a map fill it before the start
 * and empty it straight after, so that a later restart reads what the game itself saved. Another
 * test reads the preference file in the middle of an action, to show that values which belong
 * together reach the disk together.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "game/engine/driver/free_gift_manager.h"
#include "game/engine/driver/ud_game_score.h"
#include "game/services/analytics/rozizidev_analytics.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/setting_manager.h"
#include "game/services/themes/theme_manager.h"
#include "game/services/tools/held_counts.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/sql_database.h"
#include "sdk/base/qk_prefs.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;
using Values = std::map<std::string, Json>;

// The ends of an int. One step past either is undefined behaviour in signed arithmetic, so sums
// near them need a wider type or a check first.
constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

// Numbers go in as ints and everything else as text, so a value must be a number that fits an int
// or a string. A count beyond an int can therefore be seeded only as text.
void Write(const Values& values) {
    for (const auto& [key, value] : values) {
        value.is_number() ? Prefs().SetInt(key, value.get<int>()) : Prefs().SetString(key, value.get<std::string>());
    }
}

/// The points of a short and quick win.
int WinBonus(int steps, int seconds) {
    // Each half stops at 0 by itself: 120 steps and 300 seconds give 130 + 0 = 130. Neither
    // argument may be far below 0, or the subtraction would overflow; at the highest int it still
    // fits.
    return std::max(250 - steps, 0) + std::max(240 - seconds, 0);
}

/// Plays the nearly won game that has been restored to its win by hand, with a second or two on the clock between
/// the first move and the rest.
UDGameScore PlayToTheWin(GameHarness& player) {
    // Listens before the first move, so that the win cannot be missed. The list has to start
    // empty, since its first entry is taken for this game's result.
    const auto& results = player.Listen(MsgType::UI_ShowGameComplete);
    player.DragCard("Kd", 1);
    player.Settle();
    player.Wait(1.5);
    player.Tap("AutoButton");
    // A gtest ASSERT returns without a value and so cannot be used in a function that returns one.
    // Throwing ends the test before front() would be called on an empty list.
    if (!player.WaitUntil([&] { return !results.empty(); }, 30)) throw std::runtime_error("the game is never won");
    return *results.front().DataAs<UDGameScore>();
}

TEST(StoredCounts, AGameWithItsStepOrTimeAtEitherEndPlaysToItsWin) {
    // The step is stored as a number and the time as text, which lets a time lie beyond an int.
    // Negative values are restored as 0.
    struct Case {
        int step;
        std::string time;
        int restoredStep;
        int restoredTime;
    };
    const Case cases[] = {
        {0, "0", 0, 0},
        {kLowest, "0", 0, 0},
        {-1, "-1", 0, 0},
        {kHighest, "0", kHighest, 0},
        {kHighest - 1, "0", kHighest - 1, 0},
        {0, "-2147483648", 0, 0},
        {0, "2147483647", 0, kHighest},
        {0, "2147483648", 0, 0},  // Beyond an int: no number the game wrote.
        {kHighest, "2147483647", kHighest, kHighest},
    };
    Values stored;
    GameHarness player({}, [&stored] { Write(stored); });
    // Turned off so that the game is still unfinished when PlayToTheWin taps the button.
    SettingManager::Instance()->SetAutoComplete(false);

    // What the moves are worth, from the first, sound case.
    std::optional<UDGameScore> sound;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << ", time " << c.time);
        // Loads the saved game first. The restart then writes the case's step and time over those
        // of that save, and the game resumes with them.
        player.Load(NearlyWon());
        stored = {{"GameSave_Step", c.step}, {"GameSave_Time", c.time}};
        player.Restart();
        stored.clear();
        EXPECT_EQ(player.Score().Step, c.restoredStep);
        EXPECT_EQ(player.Score().Time, c.restoredTime);

        const UDGameScore won = PlayToTheWin(player);
        // The first case starts from 0 and 0, so its step and time are exactly what the winning
        // moves add. It must stay first in the table, as the later cases are measured against it.
        if (!sound) sound = won;
        // The score without its bonus is what the moves are worth, and that does not depend on the
        // restored counts. From the highest step and time both bonuses are 0, so the win scores
        // these points alone.
        const int points = sound->Score - WinBonus(sound->Step, sound->TimeSeconds);
        // Added in 64 bits, since the highest int plus a single step no longer fits an int.
        // HeldCount then gives the value that the game is expected to show.
        EXPECT_EQ(won.Step, HeldCount(std::int64_t{c.restoredStep} + sound->Step));
        EXPECT_EQ(won.TimeSeconds, HeldCount(std::int64_t{c.restoredTime} + sound->TimeSeconds));
        EXPECT_EQ(won.Score, points + WinBonus(won.Step, won.TimeSeconds));
        // The records carry over from case to case. Starts at step 0 equal the first result and
        // starts near the top are worse, so the best stays where the first case put it.
        EXPECT_EQ(PlayerManager::Instance()->GetStatisticsData().Get(1).bestSteps, sound->Step);
        player.Settle();
    }
}

/// A count as the player's records hold it.
using Reading = std::function<int()>;

// Asks for the instance at each call, so that a reading made before a restart looks at the records
// of the run under way.
PlayerManager& Player() {
    return *PlayerManager::Instance();
}

const SuitStatistics& DrawOne() {
    return Player().GetStatisticsData().Get(1);
}

// Both modes get the same counts, so a sum over the modes is twice the argument. The best score is
// fixed at 100. The last game is marked as won, and from there one more win takes a streak of 0 to
// 1.
std::string StatisticsOf(int played, int won, int streak, int bestSteps, int bestTime, int total) {
    const Json entry = {
        {"gamePlayed", played},   {"gameWin", won},   {"winningStreak", streak}, {"lastGameResult", true},
        {"bestSteps", bestSteps}, {"bestScore", 100}, {"bestTime", bestTime},    {"totalScore", total},
    };
    Json both = {{"1", entry}, {"3", entry}};
    both["1"]["difficulty"] = 1;
    both["3"]["difficulty"] = 3;
    return both.dump();
}

TEST(StoredCounts, ACountBelowZeroReadsAsZeroAndNoneWrapsAtTheTop) {
    /// What adds to a count, as play does. A win records itself as a game of 120 moves, 900 points and 300 seconds.
    using More = std::function<void(GameHarness&)>;
    // One count, the value it is seeded with, how to read it and how to raise it. It is read at
    // the start, after the raise and after one more restart.
    struct Case {
        const char* what;
        Values stored;
        Reading count;
        /// None where the count is kept in the store alone, which holds what it held until the count next moves.
        std::optional<int> atStart;
        More more;
        int afterMore;
    };
    // Each case needs a day of its own: a day solved by an earlier case stays solved and would win
    // no second crown.
    const auto solve = [](int day) -> More {
        return [day](GameHarness&) { Player().GetDaily().SetTodayScore(2025, 6, day, 300); };
    };
    const More earnAWand = [](GameHarness&) { Player().SetMagicCount(1, true); };
    const More earnStars = [](GameHarness&) { Player().SetStar(25, true); };
    const More newGame = [](GameHarness& player) { player.NewGame(); };
    const More win = [](GameHarness&) { Player().GetStatisticsData().Set(1, true, 120, 900, 300); };
    const More showAnAd = [](GameHarness&) { RozizidevAnalytics::Instance()->AddShowAdTime(); };
    const More winARound = [](GameHarness&) { RozizidevAnalytics::Instance()->LevelComplete(1); };
    // The count is read back from the store, so it is saved here before the reading.
    const More openAGift = [](GameHarness&) {
        FreeGiftManager::Instance()->StartGiftVideo();
        FreeGiftManager::Instance()->Save();
    };

    const Reading crowns = [] { return Player().GetDaily().TotalCrown(); };
    const Reading wands = [] { return Player().MagicCount(); };
    const Reading stars = [] { return Player().Star(); };
    const Reading starts = [] { return Player().PlayTime(); };
    const Reading played = [] { return DrawOne().gamePlayed; };
    const Reading won = [] { return DrawOne().gameWin; };
    // Two modes at the highest int add up to 4,294,967,294, which has to be held at 2,147,483,647.
    const Reading wonInBothModes = [] { return Player().GetStatisticsData().GetTotalWin(); };
    const Reading streak = [] { return DrawOne().winningStreak; };
    const Reading bestSteps = [] { return DrawOne().bestSteps; };
    const Reading bestTime = [] { return DrawOne().bestTime; };
    const Reading total = [] { return DrawOne().totalScore; };
    // This reading and the two below it go to the store itself, where a seeded -1 is still -1
    // after a start. Their cases therefore leave the value at the start unchecked.
    const Reading adsShown = [] { return QKPrefs::GetInt("Player_ShowAd"); };
    const Reading giftsToday = [] { return QKPrefs::GetInt("Prefs_FreeGift_MaxReceive"); };
    const Reading roundsWon = [] {
        return Json::parse(QKPrefs::GetString("Player_PlayRound")).at("gameComplete").get<int>();
    };

    // Each count differs, so a mix-up of two fields would show in the total: -6 + 900 = 894, while
    // the others start from 0. A best of 0 means none yet: the win sets 120 steps and 300 seconds,
    // although 0 is lower.
    const std::string low = StatisticsOf(-3, -2, -1, -4, -5, -6);
    const std::string high = StatisticsOf(kHighest, kHighest, kHighest, kHighest, kHighest, kHighest);
    const auto roundOf = [](int won) {
        return Json{{"gameStart", 0}, {"gameComplete", won}, {"loginTime", 0}, {"firstloginTime", 0}}.dump();
    };
    const Case cases[] = {
        {"crowns", {{"Player_Daily_TotoalCrown", -1}}, crowns, 0, solve(20), 1},
        {"crowns", {{"Player_Daily_TotoalCrown", kHighest}}, crowns, kHighest, solve(21), kHighest},
        {"wands", {{"Player_Magic_Count", kLowest}}, wands, 0, earnAWand, 1},
        {"wands", {{"Player_Magic_Count", kHighest}}, wands, kHighest, earnAWand, kHighest},
        {"stars", {{"Player_Star", -25}}, stars, 0, earnStars, 25},
        {"stars", {{"Player_Star", kHighest}}, stars, kHighest, earnStars, kHighest},
        {"starts", {{"Player_PlayTime", kHighest}}, starts, kHighest, newGame, kHighest},
        {"played", {{"Player_Statistics", low}}, played, 0, win, 1},
        {"won", {{"Player_Statistics", low}}, won, 0, win, 1},
        {"streak", {{"Player_Statistics", low}}, streak, 0, win, 1},
        {"best steps", {{"Player_Statistics", low}}, bestSteps, 0, win, 120},
        {"best time", {{"Player_Statistics", low}}, bestTime, 0, win, 300},
        {"total", {{"Player_Statistics", low}}, total, -6, win, 894},  // Scores may be below 0.
        {"played", {{"Player_Statistics", high}}, played, kHighest, win, kHighest},
        {"won", {{"Player_Statistics", high}}, won, kHighest, win, kHighest},
        {"won in both modes", {{"Player_Statistics", high}}, wonInBothModes, kHighest, win, kHighest},
        {"streak", {{"Player_Statistics", high}}, streak, kHighest, win, kHighest},
        {"total", {{"Player_Statistics", high}}, total, kHighest, win, kHighest},
        {"ads shown", {{"Player_ShowAd", -1}}, adsShown, std::nullopt, showAnAd, 1},
        {"ads shown", {{"Player_ShowAd", kHighest}}, adsShown, std::nullopt, showAnAd, kHighest},
        {"rounds won", {{"Player_PlayRound", roundOf(-4)}}, roundsWon, std::nullopt, winARound, 1},
        {"rounds won", {{"Player_PlayRound", roundOf(kHighest)}}, roundsWon, std::nullopt, winARound, kHighest},
        {"gifts today", {{"Prefs_FreeGift_MaxReceive", -9}}, giftsToday, std::nullopt, openAGift, 1},
        {"gifts today", {{"Prefs_FreeGift_MaxReceive", kHighest}}, giftsToday, std::nullopt, openAGift, kHighest},
    };
    Values stored;
    // The callback holds a reference to the map, so the map is declared first and outlives the
    // harness.
    GameHarness player({}, [&stored] { Write(stored); });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " from " << Json(c.stored).dump());
        stored = c.stored;
        player.Restart();
        // Without this the second restart would write the seed again and hide whether the raised
        // count had been saved.
        stored.clear();
        if (c.atStart) EXPECT_EQ(c.count(), *c.atStart);
        c.more(player);
        EXPECT_EQ(c.count(), c.afterMore);

        // And so it stays through the next start.
        player.Restart();
        EXPECT_EQ(c.count(), c.afterMore);
    }
}

// A solved day holds at least one point, so a day below 0 is damaged: it reads as unsolved, as the calendar shows it,
// and solving it wins its crown and counts for the medals.
TEST(StoredCounts, ADailyDayBelowZeroReadsAsUnsolved) {
    Json month = Json::array();
    // Day 1 holds the lowest int, day 2 holds -1, day 3 holds 500 and the rest hold 0. Only day 3
    // is solved, which matches the one crown seeded beside it.
    for (int day = 1; day <= 31; ++day) month.push_back(day == 1 ? kLowest : day == 2 ? -1 : day == 3 ? 500 : 0);
    Values stored = {{"2025_6", month.dump()}, {"Player_Daily_TotoalCrown", 1}};
    GameHarness player({}, [&stored] { Write(stored); });
    stored.clear();
    DailyData& daily = Player().GetDaily();
    for (const int day : {1, 2}) {
        SCOPED_TRACE(day);
        EXPECT_FALSE(daily.Solved(2025, 6, day));
        EXPECT_EQ(daily.GetScore(2025, 6, day), 0);
    }
    EXPECT_TRUE(daily.Solved(2025, 6, 3));
    EXPECT_EQ(daily.GetCompleteCount(2025, 6), 1);

    // Solving the damaged day 1 takes the month from 1 complete day to 2 and the crowns from 1 to
    // 2. Day 2 stays unsolved.
    daily.SetTodayScore(2025, 6, 1, 300);
    player.Restart();
    DailyData& restarted = Player().GetDaily();
    EXPECT_EQ(restarted.GetScore(2025, 6, 1), 300);
    EXPECT_EQ(restarted.GetCompleteCount(2025, 6), 2);
    EXPECT_EQ(restarted.TotalCrown(), 2);
}

/// What the file holds of these keys, as the next start after a crash would read it.
std::map<std::string, SqlValue> OnDisk(const std::vector<std::string>& keys) {
    // Reads through a connection of its own, so values that the game has set but not yet flushed
    // do not appear. A key that the file lacks is absent from the result, which the caller counts
    // as different from any value.
    std::map<std::string, SqlValue> found;
    for (const SqlRow& row : SqlDatabase(Device().dataFolder / "prefs.db").Query("SELECT key, value FROM prefs")) {
        if (std::ranges::find(keys, row.GetText("key")) != keys.end()) found[row.GetText("key")] = row["value"];
    }
    return found;
}

// A crash can fall between any two flushes, so what pays and what it pays for must share one.
TEST(StoredCounts, WhatPaysAndWhatItPaysForReachTheDiskInOneFlush) {
    using Play = std::function<void(GameHarness&)>;
    // The preparation leads up to the action and may flush freely. The action itself must leave
    // the file as it was until everything can be written at once.
    struct Case {
        const char* what;
        Play prepare;
        Play act;
        /// Messages that come while it is under way.
        std::vector<std::string_view> midway;
        // Each of these must be new or different after the action, so a key that the action can
        // leave unchanged does not belong here.
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"a daily win, its stars, wand progress, records and crown",
         [](GameHarness& player) {
             player.NewGame(GameMode::Daily);
             player.TapStock();  // The state says Playing before the win.
             player.Settle();
         },
         [](GameHarness& player) {
             player.Win();
             // A failed ASSERT leaves just this lambda, so the checks in the loop below still run.
             ASSERT_TRUE(player.WaitUntil([&] { return player.Driver().GetGameState() == GameState::GameComplete; }));
         },
         {MsgType::UI_UpdateMagicWandGetProgress, MsgType::UI_ShowGameComplete},
         {"Player_Star", "Player_WinProgress2", "Player_Statistics", "Player_TodayScore", "Player_Daily_TotoalCrown",
          "GameSave_State"}},
        {"a game given up, as a loss, for a new deal",
         [](GameHarness& player) {
             player.NewGame();
             player.TapStock();
             player.Settle();
         },
         [](GameHarness& player) { player.NewGame(); },
         {MsgType::Game_CanAutoComplete},
         {"Player_Statistics", "Player_PlayTime", "GameSave_State", "GameSave_Stacks"}},
        {"a background bought with stars",
         [](GameHarness& player) {
             // The stars are granted during the preparation, so the file already holds them when
             // the purchase begins.
             Player().GMSetStar(1000, true);
             player.Tap("ThemesButton");
             player.Wait(0.6);
         },
         [](GameHarness& player) {
             const ThemeManager::Catalogue& rows = ThemeManager::Instance()->GetThemeDatas();
             // Takes the first background that is not free, as a free one would leave the stars
             // unchanged and fail the check of the keys.
             const auto row =
                 std::ranges::find_if(rows, [](const ThemeData& r) { return r.isLock != ThemeData::Unlock::Free; });
             player.Tap("theme" + row->id);
             player.Wait(0.6);
             player.Tap("UIBuyNow/Buy");
             player.Wait(0.6);
             ASSERT_TRUE(Player().GetUserTheme().ContainTheme(row->id));
         },
         {MsgType::UI_PlayerStarChanged},
         {"Player_Star", "Player_Theme"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness player;
        c.prepare(player);
        // Taken after the preparation, so that its own writes are not mistaken for a part of the
        // action.
        const std::map<std::string, SqlValue> before = OnDisk(c.keys);
        std::vector<std::map<std::string, SqlValue>> seen;
        std::vector<Subscription> listeners;
        for (const std::string_view name : c.midway) {
            // The snapshot is taken inside the message, while the action is still running. If it
            // equals the one from before, none of these keys has been flushed yet.
            listeners.push_back(
                Messages().Subscribe(std::string(name), [&](const Message&) { seen.push_back(OnDisk(c.keys)); }));
        }

        c.act(player);
        // Ends the listening, so that the snapshots all come from the action itself.
        listeners.clear();
        // With no snapshot the loop below would check nothing and pass.
        EXPECT_FALSE(seen.empty());
        for (const auto& midway : seen) EXPECT_TRUE(midway == before) << "part of it was flushed on its own";
        const std::map<std::string, SqlValue> after = OnDisk(c.keys);
        for (const std::string& key : c.keys) {
            const auto was = before.find(key);
            EXPECT_TRUE(after.contains(key) && (was == before.end() || was->second != after.at(key))) << key;
        }
    }
}

TEST(StoredCounts, TheStatisticsPageSumsModesAtTheTopOfTheRange) {
    GameHarness player({}, [] {
        const int most = kHighest;
        Write({{"Player_Statistics", StatisticsOf(most, most, most, most, most, most)}});
    });
    player.Tap("PlayButton");
    player.Wait(0.6);
    player.Tap("StatisticsButton");
    player.Wait(0.6);
    std::vector<std::string> all;
    for (const Text* text : player.Find("Figures/All").GetComponentsInChildren<Text>()) all.push_back(text->GetText());
    // Played and won are each 2,147,483,647 in both modes, and their sums are held at that same
    // number. As the two stay equal, the page shows 0 and 100.0% after them. The 100 is the fixed
    // best score of StatisticsOf.
    EXPECT_THAT(all, testing::ElementsAre("All games", "2,147,483,647", "2,147,483,647", "0", "100.0%", "2,147,483,647",
                                          "2,147,483,647", "100", "2,147,483,647"));
}

}  // namespace
}  // namespace test
