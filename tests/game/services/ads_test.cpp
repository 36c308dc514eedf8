#include <gmock/gmock.h>

#include "game/services/ads/ads_manager.h"
#include "game/services/settings/prefs_key.h"
#include "platform/resources/files.h"
#include "platform/standins/cloud/journal_analytics.h"
#include "platform/standins/notifications/stored_notification_center.h"
#include "platform/text/strings.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;
using namespace testing;

class GameAds : public Test, public GameHarness {
protected:
    /// With the example's options, less the self-promotion, which needs its server.
    GameAds() {
        const std::string example = ReadFile(SourceFolder() / "examples/ads/Text/default.csv").value();
        WriteAsset("Text/default.csv", Replace(example, ";own=1", ""));
        Restart();
        WaitForVideo();
    }

    static int AdsCounted() { return QKPrefs::GetInt(PrefsKey::Player_ShowAd); }
};

TEST(ShippedAds, ThereAreVideosAndRemindersAndNothingElse) {
    GameHarness player;
    player.WaitForVideo();
    for (int game = 0; game < 3; ++game)
        EventManager::PostMessageData(MsgType::Game_NewGame, GameStart::Now(GameMode::Winnable));
    player.Wait(5);

    EXPECT_FALSE(player.IsShown("Banner"));
    EXPECT_FALSE(player.IsShown("Interstitial"));
    EXPECT_THAT(PerRun<standins::StoredNotificationCenter>().Scheduled(), SizeIs(6));
    EXPECT_THAT(PerRun<standins::JournalAnalytics>().journal.Read(),
                Contains(Truly([](const Json& entry) { return entry["event"] == "APP_START_OK_95"; })).Times(1));
    EXPECT_FALSE(player.HasLogged("default line"));
}

TEST_F(GameAds, TheSecondGameIsTheFirstWithAnInterstitial) {
    EventManager::PostMessage(MsgType::Game_ReplaceGame);
    Wait(2);
    EXPECT_FALSE(IsShown("Interstitial"));

    EventManager::PostMessageData(MsgType::Game_NewGame, GameStart::Now(GameMode::Winnable));
    Wait(2);
    EXPECT_TRUE(IsShown("Interstitial"));
    EXPECT_EQ(AdsCounted(), 1);

    PressBack();
    Wait(0.5);
    EXPECT_FALSE(IsShown("Interstitial"));
    EXPECT_FALSE(IsPaused()) << "the press closed the ad, and did not also leave the game";
}

TEST_F(GameAds, OnlyAVideoThatPaysIsCounted) {
    std::vector<bool> answers;
    AdsManager::ShowRewardedVideo([&](bool earned) { answers.push_back(earned); });
    PressBack();
    WaitForVideo();
    EXPECT_EQ(AdsCounted(), 0);

    AdsManager::ShowRewardedVideo([&](bool earned) { answers.push_back(earned); });
    WatchVideo();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(AdsCounted(), 1);
}

TEST_F(GameAds, TheToolbarMakesRoomForTheBannerWhichStaysAwayWhenHidden) {
    const auto toolbarBottom = [this] { return Find("Toolbar/Panel").WorldBounds().Min().y; };
    EXPECT_NEAR(toolbarBottom(), Find("Banner/Strip").WorldBounds().Max().y, 0.1);

    AdsManager::HideBanner();
    Wait(31);
    EXPECT_FALSE(IsShown("Banner"));
    EXPECT_NEAR(toolbarBottom(), 0, 0.1);
    AdsManager::ShowBanner();
    EXPECT_TRUE(IsShown("Banner"));
}

}  // namespace
}  // namespace test
