#include <gmock/gmock.h>

#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/prefs_key.h"
#include "tests/support/test_runtime.h"

namespace game {
namespace {

using testing::ElementsAre;

class PlayerTest : public testing::Test, public test::TestRuntime {
protected:
    static PlayerManager& Start() {
        PlayerManager::Instance()->Init();
        return *PlayerManager::Instance();
    }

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
    for (int win = 1; win <= 6; ++win) EXPECT_EQ(player.AddWinProgress(), win == 5);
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
    Prefs().SetInt(PrefsKey::Player_Star, 4);
    Prefs().SetInt(PrefsKey::Player_PlayTime, 9);
    EXPECT_EQ(Start().Star(), 100);

    PlayerManager& again = CrashAndStart();
    EXPECT_EQ(again.Star(), 100);
    EXPECT_TRUE(again.GetUserTheme().ContainTheme("Theme18"));
    EXPECT_FALSE(again.GetUserTheme().IsNewTheme("Theme18"));
}

TEST_F(PlayerTest, StatisticsKeepTheBestsAndTheirStoredShape) {
    StatisticsData& statistics = Start().GetStatisticsData();
    statistics.Set(3, true, 120, 900, 300);
    statistics.Set(3, true, 130, 950, 200);
    statistics.Set(3, false, 0, 0, 0);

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
    EXPECT_THAT(Prefs().GetString(PrefsKey::Player_TodayScore),
                testing::StartsWith(R"([{"Score":800,"Time":70,"Step":80,"DateStr":"2026-1-5"},)"));
    EXPECT_EQ(scores.GetTodayBestScore(), 800);

    GetClock().Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(scores.GetTodayBestScore(), 0);
}

TEST_F(PlayerTest, ADayWinsOneCrownWhateverItsScore) {
    DailyData& daily = Start().GetDaily();
    daily.SetTodayScore(2026, 3, 5, 1200);
    daily.SetTodayScore(2026, 3, 5, 900);
    daily.SetTodayScore(2026, 3, 6, 0);
    daily.SetTodayScore(2026, 3, 31, -40);

    DailyData& again = CrashAndStart().GetDaily();
    EXPECT_EQ(again.GetScore(2026, 3, 5), 900);
    EXPECT_EQ(again.GetCompleteCount(2026, 3), 3);
    EXPECT_EQ(again.TotalCrown(), 3);
}

TEST_F(PlayerTest, DamagedRecordsCountAsMissing) {
    for (const char* damage : {"{", "null", "[1,2]", R"({"1":{},"2":{}})", R"({"themeIds":7})"}) {
        for (const auto key : {PrefsKey::Player_Statistics, PrefsKey::Player_TodayScore, PrefsKey::Player_Theme,
                               std::string_view("2026_3")}) {
            Prefs().SetString(key, damage);
        }
        QKPrefs::Save();

        PlayerManager& player = CrashAndStart();
        EXPECT_EQ(player.GetStatisticsData().Get(3).difficulty, 3) << damage;
        EXPECT_EQ(player.GetTodayBestScore(), 0) << damage;
        EXPECT_FALSE(player.GetDaily().Solved(2026, 3, 1)) << damage;
    }
}

}  // namespace
}  // namespace game
