/*
 * Drives the player's records through one manager and compares what the manager, the preference
 * store and the log say, mostly after a simulated crash. Tests of damaged data put it in the store
 * and crash, so that the next start has to read it, and then check that the loss stays as small as
 * the damage. References to the records are taken afresh after a crash, not carried over from the
 * run before.
 */
#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/prefs_key.h"
#include "platform/storage/sql_database.h"
#include "tests/support/test_runtime.h"

namespace game {
namespace {

using testing::ElementsAre;

class PlayerTest : public testing::Test, public test::TestRuntime {
protected:
    // Init comes before the reference is handed out, so whatever a test wants loaded must be in
    // the store before this call.
    static PlayerManager& Start() {
        PlayerManager::Instance()->Init();
        return *PlayerManager::Instance();
    }

    // Ends the run as a crash, so a value that outlives this call had reached the store without an
    // orderly shutdown.
    PlayerManager& CrashAndStart() {
        Restart(Ending::Crash);
        return Start();
    }
};

TEST_F(PlayerTest, CountersSurviveACrashAndEveryFifthWinEarnsAWand) {
    PlayerManager& player = Start();
    std::vector<int> progress;
    EventManager::AddListener(MsgType::UI_UpdateMagicWandGetProgress, player,
                              [&](const Message& message) { progress.push_back(*message.DataAs<int>()); });
    // The fifth win alone returns true. The listener then sees 0 where a 5 might be expected, and
    // the sixth win begins the next round at 1.
    for (int win = 1; win <= 6; ++win) EXPECT_EQ(player.AddWinProgress(), win == 5);
    // SetStar adds to the count and stops at 0: 20 - 30 gives 0, and 75 more gives 75. Without the
    // floor the end would be 65, and had the second call been refused it would be 95.
    player.SetStar(20, false);
    player.SetStar(-30, false);
    player.SetStar(75, false);
    player.SetMagicCount(-1, false);

    EXPECT_THAT(progress, ElementsAre(1, 2, 3, 4, 0, 1));
    const PlayerManager& again = CrashAndStart();
    EXPECT_EQ(again.Star(), 75);
    EXPECT_EQ(again.MagicCount(), 2);
    EXPECT_EQ(Prefs().GetInt("Player_WinProgress2"), 1);
}

TEST_F(PlayerTest, AnOldStoreHasItsStarsScaledOnceEvenAcrossACrashAndKeepsItsBackgrounds) {
    // 4 stars become 100, a factor of 25. A second scaling would read 2500, so the scaled count
    // and the sign that it has been scaled must both survive the crash.
    Prefs().SetInt(PrefsKey::Player_Star, 4);
    Prefs().SetInt(PrefsKey::Player_PlayTime, 9);
    EXPECT_EQ(Start().Star(), 100);

    PlayerManager& again = CrashAndStart();
    EXPECT_EQ(again.Star(), 100);
    EXPECT_TRUE(again.GetUserTheme().ContainTheme("Theme18"));
    // The background is owned but not flagged as new after the second start.
    EXPECT_FALSE(again.GetUserTheme().IsNewTheme("Theme18"));
}

TEST_F(PlayerTest, StatisticsKeepTheBestsAndTheirStoredShape) {
    StatisticsData& statistics = Start().GetStatisticsData();
    // The wins differ in which is better: the first has fewer steps, the second the higher score
    // and the shorter time, so each best is picked by itself. The zeros of the lost game must not
    // replace the best steps or time.
    statistics.Set(3, true, 120, 900, 300);
    statistics.Set(3, true, 130, 950, 200);
    statistics.Set(3, false, 0, 0, 0);

    // Compares dumped text, so a renamed, added or reordered field fails. The total is 900 + 950 =
    // 1850. After two wins and a loss the streak is stored as 1, neither 2 nor 0.
    EXPECT_EQ(Json::parse(Prefs().GetString(PrefsKey::Player_Statistics))["3"].dump(),
              R"({"difficulty":3,"gamePlayed":3,"gameWin":2,"winningStreak":1,"lastGameResult":false,)"
              R"("bestSteps":120,"bestScore":950,"bestTime":200,"totalScore":1850})");
    EXPECT_EQ(CrashAndStart().GetStatisticsData().Get(3).WinRateText(), "66.7%");
}

TEST_F(PlayerTest, TodaysBestEndsAtMidnight) {
    GetClock().SetNow({2026, 1, 5, 23, 59});
    ScoreRecordList& scores = Start().GetScoreRecordList();
    scores.Set(500, 60, 90);
    scores.Set(800, 70, 80);
    // The 800 was set second yet leads the list. Month and day are stored without padding, and the
    // records behind the first are left unchecked.
    EXPECT_THAT(Prefs().GetString(PrefsKey::Player_TodayScore),
                testing::StartsWith(R"([{"Score":800,"Time":70,"Step":80,"DateStr":"2026-1-5"},)"));
    EXPECT_EQ(scores.GetTodayBestScore(), 800);

    // 23:59 plus two minutes is 00:01 on the next day. With no restart and no new score in
    // between, the same list must now answer 0.
    GetClock().Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(scores.GetTodayBestScore(), 0);
}

TEST_F(PlayerTest, ADayWinsOneCrownWhateverItsScore) {
    DailyData& daily = Start().GetDaily();
    daily.SetTodayScore(2026, 3, 5, 1200);
    // The later score replaces the earlier one although it is lower, and the day counts once: days
    // 5, 6 and 31 make three crowns.
    daily.SetTodayScore(2026, 3, 5, 900);
    // An unsolved day reads as 0, so a win with 0 or -40 points has to be kept as something that
    // still counts as solved.
    daily.SetTodayScore(2026, 3, 6, 0);
    daily.SetTodayScore(2026, 3, 31, -40);

    DailyData& again = CrashAndStart().GetDaily();
    EXPECT_EQ(again.GetScore(2026, 3, 5), 900);
    EXPECT_EQ(again.GetCompleteCount(2026, 3), 3);
    EXPECT_EQ(again.TotalCrown(), 3);
}

TEST_F(PlayerTest, DamagedRecordsCountAsMissing) {
    // The first text is no JSON at all. The others parse, but have the wrong shape for at least
    // one of the records they are written to.
    for (const char* damage : {"{", "null", "[1,2]", R"({"1":{},"2":{}})", R"({"themeIds":7})", R"({"1":[1]})"}) {
        for (const auto key : {PrefsKey::Player_Statistics, PrefsKey::Player_TodayScore, PrefsKey::Player_Theme}) {
            Prefs().SetString(key, damage);
        }
        Prefs().SetString("2026_3", damage);
        QKPrefs::Save();

        PlayerManager& player = CrashAndStart();
        EXPECT_EQ(player.GetStatisticsData().Get(1).difficulty, 1) << damage;
        EXPECT_EQ(player.GetStatisticsData().Get(3).difficulty, 3) << damage;
        EXPECT_EQ(player.GetTodayBestScore(), 0) << damage;
        // A list keeps the days that it has.
        EXPECT_EQ(player.GetDaily().Solved(2026, 3, 1), damage == std::string_view("[1,2]")) << damage;
    }
}

TEST_F(PlayerTest, ADamagedModeOfTheStatisticsCostsThatModeAlone) {
    // The sound mode beside each damaged one. It is written just as the game dumps it, so that it
    // can be compared as text at the end.
    const std::string drawThree = R"({"difficulty":3,"gamePlayed":4,"gameWin":1,"winningStreak":0,)"
                                  R"("lastGameResult":false,"bestSteps":120,"bestScore":900,"bestTime":300,)"
                                  R"("totalScore":900})";
    const struct {
        std::string damage;
        std::string statistics;
    } kCases[] = {
        {"a count beyond 32 bits", R"({"1":{"gamePlayed":2147483648,"gameWin":1},"3":)" + drawThree + "}"},
        {"a count with a fraction", R"({"1":{"gamePlayed":3.5},"3":)" + drawThree + "}"},
        {"a count of text", R"({"1":{"gamePlayed":"7"},"3":)" + drawThree + "}"},
        {"a mode that is no object", R"({"1":[],"3":)" + drawThree + "}"},
        {"a missing mode", R"({"3":)" + drawThree + "}"},
        {"a mode of its own", R"({"2":{"gamePlayed":2},"3":)" + drawThree + "}"},
    };
    for (const auto& [damage, statistics] : kCases) {
        SCOPED_TRACE(damage);
        Prefs().SetString(PrefsKey::Player_Statistics, statistics);
        QKPrefs::Save();
        for (int start = 0; start < 2; ++start) {
            // Twice: the first start stored the mode that it could not read afresh, beside the other.
            const StatisticsData& read = CrashAndStart().GetStatisticsData();
            EXPECT_EQ(read.Get(1).gamePlayed, 0);
            EXPECT_EQ(read.Get(1).difficulty, 1);
            EXPECT_EQ(read.Get(3).gamePlayed, 4);
            EXPECT_EQ(read.Get(3).gameWin, 1);
            EXPECT_EQ(read.Get(3).totalScore, 900);
            EXPECT_EQ(read.Get(3).bestTime, 300);
        }
        EXPECT_EQ(Json::parse(Prefs().GetString(PrefsKey::Player_Statistics))["3"].dump(), drawThree);
    }
    // Searched once after all cases, so a single case that logs the line satisfies it.
    EXPECT_TRUE(HasLogged("damaged part 1 ignored"));
}

TEST_F(PlayerTest, ADamagedDayOfAMonthCostsThatDayAlone) {
    // The list has 31 places although April has 30 days. Day 30 is the last real one, so its 300
    // survives when the last place is dropped.
    std::vector<std::string> days(31, "0");
    days[0] = "1200";
    days[29] = "300";
    const auto monthWith = [&days](std::size_t day, std::string_view damage) {
        std::vector<std::string> damaged = days;
        // Day 32 makes the list one longer, and the next line fills that place. Day 5 leaves it at
        // 31. The day counts from 1.
        damaged.resize(std::max(damaged.size(), day));
        damaged[day - 1] = damage;
        return fmt::format("[{}]", fmt::join(damaged, ","));
    };
    const struct {
        std::string damage;
        std::string month;
        int firstDay;
        int complete;
    } kCases[] = {
        {"a score beyond 32 bits", monthWith(5, "2147483648"), 1200, 2},
        {"a score with a fraction", monthWith(5, "3.5"), 1200, 2},
        {"a score of text", monthWith(5, R"("900")"), 1200, 2},
        {"a null score", monthWith(5, "null"), 1200, 2},
        {"a score that is no number", monthWith(1, "[1200]"), 0, 1},
        {"too few days", fmt::format("[{}]", fmt::join(days.begin(), days.end() - 1, ",")), 1200, 2},
        {"a day too many", monthWith(32, "7"), 1200, 2},
    };
    for (const auto& [damage, month, firstDay, complete] : kCases) {
        SCOPED_TRACE(damage);
        Prefs().SetString("2026_4", month);
        // The crowns are seeded apart from the month and must stay at 2 even in the case that
        // leaves one complete day: they are not counted again from the days.
        Prefs().SetInt(PrefsKey::Player_Daily_TotoalCrown, 2);
        QKPrefs::Save();
        for (int start = 0; start < 2; ++start) {
            DailyData& daily = CrashAndStart().GetDaily();
            EXPECT_EQ(daily.GetScore(2026, 4, 1), firstDay);
            EXPECT_EQ(daily.GetScore(2026, 4, 30), 300);
            EXPECT_FALSE(daily.Solved(2026, 4, 5));
            EXPECT_EQ(daily.GetCompleteCount(2026, 4), complete);
            EXPECT_EQ(daily.TotalCrown(), 2);
        }
    }
    EXPECT_TRUE(HasLogged("damaged part 5 ignored"));
    EXPECT_TRUE(HasLogged("30 of 31 days found"));
}

TEST_F(PlayerTest, ACounterStoredAsAnotherKindReadsAsItsDefaultAndIsLogged) {
    // A text, a blob, a real that happens to be whole, and an integer one above the highest int.
    // None may be converted to a star count.
    for (const char* const value : {"'275'", "CAST('275' AS BLOB)", "275.0", "2147483648"}) {
        SCOPED_TRACE(value);
        BetweenRuns([value](const std::filesystem::path& data) {
            SqlDatabase(data / "prefs.db", SqlDatabase::Access::ReadWrite)
                .Query(fmt::format("REPLACE INTO prefs VALUES('Player_Star', {})", value));
        });
        // Marks where this pass begins in the log, so that a line logged for an earlier value
        // cannot satisfy the search.
        const std::size_t logged = ConsoleLines().size();
        EXPECT_EQ(CrashAndStart().Star(), 0);
        const std::vector<std::string> lines = ConsoleLines();
        EXPECT_TRUE(
            std::ranges::any_of(std::ranges::subrange(lines.begin() + static_cast<std::ptrdiff_t>(logged), lines.end()),
                                [](const std::string& line) {
                                    return line.find(R"("Player_Star" holds no 32-bit integer)") != std::string::npos;
                                }));
    }
}

}  // namespace
}  // namespace game
