/*
 * Checks which analytics events the game sends, in what order and how often, over several runs and
 * days. Recorder stands as the one receiver and keeps the names. Start sets up the player before
 * the analytics, StartAgainAfter adds a restart and a step of the clock in front, and Win plays
 * whole games. The tests take the recorded names after each stage, so an expectation covers just
 * what was sent since the last.
 */
#include <gmock/gmock.h>

#include "game/services/analytics/rozizidev_analytics.h"
#include "game/services/player/player_manager.h"
#include "platform/storage/sql_database.h"
#include "sdk/analytics/analytics_manager.h"
#include "tests/support/test_runtime.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The two overrides would hide the base's other OnEvent overloads, so the using-declaration brings
// them back. Values are dropped, as the tests compare names alone.
struct Recorder : QK::AnalyticsAbstract {
    using AnalyticsAbstract::OnEvent;
    void OnEvent(std::string_view name) override { names.emplace_back(name); }
    void OnEvent(std::string_view name, const QK::EventValues& /*values*/) override { names.emplace_back(name); }

    std::vector<std::string> names;
};

class GameAnalyticsTest : public testing::Test, public test::TestRuntime {
protected:
    RozizidevAnalytics& Start() {
        PlayerManager::Instance()->Init();
        RozizidevAnalytics::Instance()->Init();
        // The recorder outlives a restart, so leftovers of the last run are thrown away before it
        // is registered again. What a test reads after a start then belongs to that start.
        TakeEvents();
        QK::AnalyticsManager::Instance()->Init({recorder_});
        return *RozizidevAnalytics::Instance();
    }

    void StartAgainAfter(int days) {
        Restart();
        // The clock moves before the services start, so they wake up on the later day. Zero days
        // stands for a second launch on the same day.
        GetClock().Advance(TimeSpan::FromDays(days));
        Start();
    }

    static void Win(int games) {
        for (int game = 0; game < games; ++game) {
            RozizidevAnalytics::Instance()->LevelStart(7);
            // The win enters the statistics before the two calls that report it, so both find it
            // counted.
            PlayerManager::Instance()->GetStatisticsData().Set(1, true, 1, 1, 1);
            RozizidevAnalytics::Instance()->LevelComplete(7);
            RozizidevAnalytics::Instance()->LogGameCompleteTimes();
        }
    }

    // Hands over the names and leaves the list empty. It can be const because the recorder is
    // changed through a pointer.
    std::vector<std::string> TakeEvents() const { return std::exchange(recorder_->names, {}); }

private:
    std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
};

TEST_F(GameAnalyticsTest, ANewPlayersMilestonesAreSentOnce) {
    Start();
    Win(1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Level_Start", "Level_Start_95", "First_Game_Start", "First_Game_Start_95",
                            "Level_Complete", "Level_Complete_95", "First_Game_Complete", "First_Game_Complete_95"));
    Win(19);
    // With the first win these make 20, so the event for each ten is due twice, at 10 and at 20.
    // Listing it twice requires two separate matches.
    EXPECT_THAT(TakeEvents(), IsSupersetOf({"game_complete_3", "game_complete_20", "Game_Complete_20_Once",
                                            "Game_Complete_10_Each", "Game_Complete_10_Each"}));
    StartAgainAfter(1);
    Win(3);
    EXPECT_THAT(TakeEvents(), Not(Contains(testing::AnyOf("game_complete_3", "First_Game_Start"))));
}

TEST_F(GameAnalyticsTest, AMilestoneWhoseFlagCannotBeReadIsNotSentAgain) {
    Start();
    Win(1);
    ASSERT_THAT(TakeEvents(), Contains("First_Game_Complete"));
    // Two ways to spoil the flag: its value becomes NULL, or its key becomes a blob, which SQLite
    // does not treat as equal to the same text. In either case the milestone has to be taken as
    // already sent.
    for (const char* const statement :
         {"UPDATE prefs SET value = NULL WHERE key = 'First_Game_Complete'",
          "UPDATE prefs SET key = CAST(key AS BLOB), value = 1 WHERE key = 'First_Game_Complete'"}) {
        SCOPED_TRACE(statement);
        // The store is edited between two runs, while the game is not using it.
        BetweenRuns([statement](const std::filesystem::path& data) {
            platform::SqlDatabase(data / "prefs.db", platform::SqlDatabase::Access::ReadWrite).Query(statement);
        });
        StartAgainAfter(0);
        Win(1);
        EXPECT_THAT(TakeEvents(), Not(Contains("First_Game_Complete")));
    }
}

TEST_F(GameAnalyticsTest, RetentionIsReportedOnceADayForThirtyDays) {
    Start();
    Win(8);
    StartAgainAfter(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("PlayRound_1", "Day1_Complete_7"));
    StartAgainAfter(0);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // Days 1 and 29 add up to day 30, the last that is reported. The step after it reaches day 31
    // and must stay silent.
    StartAgainAfter(29);
    EXPECT_THAT(TakeEvents(), ElementsAre("PlayRound_30"));
    StartAgainAfter(1);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
}  // namespace game
