/*
 * Checks ads from the game's side: when a full-screen ad comes up, how it pauses and resumes the
 * game, in what order the events arrive and which ads are counted. The GameAds fixture writes the
 * example's options, restarts so that they apply, and adds a component that records the app's
 * pauses. HearAds feeds ad and revenue events into that component's list, so one list shows the
 * order across all three sources. The tests then show an ad, wait until it is up, end it, and
 * compare the pause counts with those taken before.
 */
#include <gmock/gmock.h>

#include "game/services/ads/ads_manager.h"
#include "game/services/settings/prefs_key.h"
#include "platform/reflection/reflect.h"
#include "platform/resources/files.h"
#include "platform/standins/cloud/journal_analytics.h"
#include "platform/standins/mediation/house_ad.h"
#include "platform/standins/mediation/house_mediation.h"
#include "platform/standins/notifications/stored_notification_center.h"
#include "platform/text/strings.h"
#include "sdk/ads/ad_max_m.h"
#include "sdk/ads/ad_sdk.h"
#include "sdk/ads/msg_define.h"
#include "sdk/attribution/tai_chi_plus.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;
using namespace testing;

class GameAds : public Test, public GameHarness {
protected:
    /// With the example's options, less the self-promotion, which needs its server.
    GameAds() {
        // The call to value() throws when the example cannot be read, so the tests do not run on
        // with other options.
        const std::string example = ReadFile(SourceFolder() / "examples/ads/Text/default.csv").value();
        WriteAsset("Text/default.csv", Replace(example, ";own=1", ""));
        Restart();
        WaitForVideo();
        // Added after the restart, which replaces the scene. The scene owns the component and
        // counter_ merely points to it, so a test that restarts again could not go on using it.
        counter_ = &Node::Create("PauseCounter").AddComponent<PauseCounter>();
    }

    static int AdsCounted() { return QKPrefs::GetInt(PrefsKey::Player_ShowAd); }

    // Counts pauses and resumes and keeps their order in heard, the list to which HearAds adds the
    // ad events.
    struct PauseCounter : Component {
        static void Describe(TypeBuilder<PauseCounter>& type) { type.Base<Component>(); }
        void OnAppPause(bool paused) override {
            // The conditional yields one of the two counters itself, not a copy, so the increment
            // reaches the member.
            ++(paused ? pauses : resumes);
            heard.emplace_back(paused ? "pause" : "resume");
            // Read inside the callback because the total at this very moment matters; by the time
            // a test looks, it could have changed. The starting value of -1 tells "no pause yet"
            // from a total of zero.
            if (paused) revenueAtPause = QK::TaiChiPlus::GetCacheRevenue();
        }
        int pauses = 0;
        int resumes = 0;
        std::vector<std::string> heard;
        double revenueAtPause = -1;
    };

    /// How often the app has been paused and resumed so far.
    std::pair<int, int> PausesAndResumes() const { return {counter_->pauses, counter_->resumes}; }

    /// From now on, what the game hears of its full-screen ads, in order with the app's pauses.
    const PauseCounter& HearAds() {
        // Dropping the earlier subscriptions keeps a second call, as in a loop over ads, from
        // recording each event twice. The pause counts are not reset, and the returned reference
        // goes on filling as events arrive.
        counter_->heard.clear();
        subscriptions_.clear();
        const auto onAd = [this](const QK::AdBase&, QK::AdEvent event) {
            // Uses the event's value as an index into the names, which needs values that count up
            // from zero; at() throws on one beyond the end.
            const std::string name(EnumNames(event).at(static_cast<std::size_t>(event)));
            // Banners and loading go on in the background at times of their own, and would make
            // the expected order change from run to run. For the same reason onPaid leaves out the
            // revenue of banners.
            if (!name.starts_with("banner") && !name.ends_with("loaded") && !name.ends_with("request"))
                counter_->heard.push_back(name);
        };
        const auto onPaid = [this](const std::string&, const standins::AdInfo& info) {
            if (info.adFormat != "BANNER") counter_->heard.emplace_back("paid");
        };
        subscriptions_.push_back(Broadcasts().Subscribe(QK::MsgDefine::MESSAGE_ADSDK_EVENT, onAd));
        subscriptions_.push_back(Broadcasts().Subscribe(QK::AdMaxM::Msg_AdAdMax_OnPaidEvent, onPaid));
        return *counter_;
    }

    /// Starts the game's clock.
    void Play() {
        // The clock waits for a first move, which the tap on the stock provides.
        TapStock();
        Settle();
        Wait(1);
    }

private:
    PauseCounter* counter_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

/// The example's resume ad comes after a minute away.
constexpr TimeSpan kLongerThanTheResumeAdWaits = TimeSpan::FromMinutes(3);

TEST(ShippedAds, ThereAreVideosAndRemindersAndNothingElse) {
    GameHarness player;
    player.WaitForVideo();
    // Three new games in a row are more than the example's options need for an interstitial, so
    // its absence below comes from the shipped options.
    for (int game = 0; game < 3; ++game)
        EventManager::PostMessageData(MsgType::Game_NewGame, GameStart::Now(GameMode::Winnable));
    player.Wait(5);

    EXPECT_FALSE(player.IsShown("Banner"));
    EXPECT_FALSE(player.IsShown("Interstitial"));
    EXPECT_THAT(PerRun<standins::StoredNotificationCenter>().Scheduled(), SizeIs(6));
    // Times(1) makes a second entry of this event fail as much as none at all.
    EXPECT_THAT(PerRun<standins::JournalAnalytics>().journal.Read(),
                Contains(Truly([](const Json& entry) { return entry["event"] == "APP_START_OK_95"; })).Times(1));
    EXPECT_FALSE(player.HasLogged("default line"));
}

TEST_F(GameAds, TheSecondGameIsTheFirstWithAnInterstitial) {
    // This message makes the first game, which brings no ad; the new game after it is the second.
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
    // Collects every answer, so that the two entries at the end also prove that each request was
    // answered exactly once. Leaving by Back gives false, watching to the end gives true.
    std::vector<bool> answers;
    AdsManager::ShowRewardedVideo([&](bool earned) { answers.push_back(earned); });
    PressBack();
    // The next request needs another video loaded, as the first has been used up.
    WaitForVideo();
    EXPECT_EQ(AdsCounted(), 0);

    AdsManager::ShowRewardedVideo([&](bool earned) { answers.push_back(earned); });
    WatchVideo();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(AdsCounted(), 1);
}

TEST_F(GameAds, AFullScreenAdPausesTheGameWhileItIsUpAndBringsNoResumeAd) {
    const std::vector<std::pair<std::string, std::function<void()>>> ads = {
        {"RewardedVideo", [] { AdsManager::ShowRewardedVideo([](bool) {}); }},
        {"Interstitial", [] { EXPECT_TRUE(QK::AdSdk::Instance()->ShowInterstitial({}, QK::Callback())); }},
    };
    for (const auto& [screen, show] : ads) {
        SCOPED_TRACE(screen);
        WaitForVideo();
        Play();
        // The counts are taken anew for each ad, because the second pass starts with those the
        // first one left.
        const auto [pauses, resumes] = PausesAndResumes();
        // With the key removed, finding it later proves that this pause wrote it.
        QKPrefs::DeleteKey("Prefs_FreeGift_ShowTime");
        show();
        ASSERT_TRUE(WaitUntil([&] { return IsShown(screen); }, 2));
        // The pause follows the opening of the ad, so one more frame is run before its effects are
        // read.
        Step();
        EXPECT_TRUE(IsPaused());
        EXPECT_EQ(PausesAndResumes(), std::pair(pauses + 1, resumes));
        const int time = Score().Time;
        EXPECT_EQ(std::stod(QKPrefs::GetString(PrefsKey::GameSave_Time)), time) << "the pause saved the game";
        EXPECT_TRUE(QKPrefs::HasKey("Prefs_FreeGift_ShowTime")) << "and the free gift's clock";

        // Three minutes pass on the clock with the ad up, longer than the resume ad waits, and
        // then three seconds of frames. The score's time must not move in either.
        GetClock().Advance(kLongerThanTheResumeAdWaits);
        Wait(3);
        EXPECT_EQ(Score().Time, time);
        // Three seconds waited and two left make a video of five. The three minutes added to the
        // clock did not shorten the countdown.
        if (screen == "RewardedVideo") EXPECT_EQ(Get<Text>("Countdown/Label").GetText(), "Reward in 2 s");

        DismissAd();
        EXPECT_FALSE(IsPaused());
        EXPECT_EQ(PausesAndResumes(), std::pair(pauses + 1, resumes + 1));
        // A resume ad is announced for a second before it shows, so a shorter wait could miss one
        // that is on its way.
        Wait(2);
        EXPECT_FALSE(IsShown("AppOpen"));
        EXPECT_GE(Score().Time, time + 1) << "the clock goes on";
    }
}

TEST_F(GameAds, TheGameHearsOfTheShowAndItsRevenueBeforeThePauseAndOfTheCloseAfterTheResume) {
    const std::vector<std::tuple<std::string, std::function<void()>, std::vector<std::string>>> ads = {
        // Asked for between frames, as by a tap on the game's button.
        {"RewardedVideo",
         [] { AdsManager::ShowRewardedVideo([](bool) {}); },
         {"paid", "rewardvideo_opened", "pause", "resume", "rewardvideo_finished", "rewardvideo_closed"}},
        // Shown from the scheduler's routine, in the middle of a frame.
        {"Interstitial",
         [] { EXPECT_TRUE(QK::AdSdk::Instance()->ShowInterstitial({}, QK::Callback())); },
         {"paid", "interstitial_opened", "pause", "resume", "interstitial_closed"}},
    };
    for (const auto& [screen, show, expected] : ads) {
        SCOPED_TRACE(screen);
        WaitForVideo();
        Wait(1);
        const double before = QK::TaiChiPlus::GetCacheRevenue();
        auto& network = PerRun<standins::HouseMediation>();
        // With 0.002 cached, this gives (0.01 - 0.002) / 2 = 0.004 and a total of 0.006. The next
        // pass starts from there, adds 0.002 and reaches 0.008, still below 0.01.
        network.revenue = (0.01 - before) / 2;  // The total stays below the sum that is reported and cleared.
        // Called right before the show, so that the list holds nothing from the loading and
        // waiting above.
        const PauseCounter& heard = HearAds();
        show();
        ASSERT_TRUE(WaitUntil([&] { return IsPaused(); }, 2));
        EXPECT_DOUBLE_EQ(heard.revenueAtPause, before + network.revenue) << "the total stored at the pause";
        // The video must be watched to the end, or its "finished" event would not come.
        screen == "RewardedVideo" ? WatchVideo() : DismissAd();
        Wait(1);
        EXPECT_EQ(heard.heard, expected);
    }
}

TEST_F(GameAds, AMinimiseDuringAnAdIsOnePauseAndALaterOneBringsTheResumeAd) {
    const auto [pauses, resumes] = PausesAndResumes();
    AdsManager::ShowRewardedVideo([](bool) {});
    ASSERT_TRUE(WaitUntil([this] { return IsShown("RewardedVideo"); }, 2));
    Step();
    Pause();
    GetClock().Advance(kLongerThanTheResumeAdWaits);
    Resume();
    EXPECT_TRUE(IsPaused()) << "the video is still up";
    // The ad has already paused the game, so minimising adds no second pause, and coming back does
    // not resume it while the video is up.
    EXPECT_EQ(PausesAndResumes(), std::pair(pauses + 1, resumes));

    DismissAd();
    Wait(2);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(PausesAndResumes(), std::pair(pauses + 1, resumes + 1));
    EXPECT_FALSE(IsShown("AppOpen"));

    Pause();
    GetClock().Advance(kLongerThanTheResumeAdWaits);
    Resume();
    EXPECT_TRUE(WaitUntil([this] { return IsShown("AppOpen"); }, 2));
    Step();
    EXPECT_TRUE(IsPaused()) << "the app-open ad is a full-screen one too";
    // Three pauses: the video, the second minimise and the app-open ad. Two resumes: after the
    // video and after the return; the ad still holds the third back.
    EXPECT_EQ(PausesAndResumes(), std::pair(pauses + 3, resumes + 2));
}

TEST_F(GameAds, AWinOfTheHarnessClosesTheResumeAdThatComesWhileTheCardsFlyHome) {
    NewGame();
    // Without a loaded app-open ad none would come on the return, and the test would prove
    // nothing.
    ASSERT_TRUE(WaitUntil(
        [] { return standins::MediationNetwork::StandIn().IsReady(standins::AdFormat::AppOpen, "house-app-open"); }));
    Pause();
    GetClock().Advance(kLongerThanTheResumeAdWaits);
    Resume();
    // The ad is announced for a second before it shows, which is longer than the cards take.
    Wait(0.9);
    // Makes sure that the ad has yet to appear, so that it comes up while Win is at work and Win
    // has to deal with it.
    ASSERT_FALSE(IsAdUp());
    const PauseCounter& heard = HearAds();

    EXPECT_NO_THROW(Win());
    EXPECT_TRUE(Score().IsWin);
    EXPECT_THAT(heard.heard, IsSupersetOf({"openad_show_success", "openad_closed"}));
}

TEST_F(GameAds, TwoAdsAskedForAtOnceShowOneAtATime) {
    std::vector<bool> answers;
    AdsManager::ShowRewardedVideo([&](bool earned) { answers.push_back(earned); });
    // Asked for while the video is still on its way, so this ad has to wait its turn.
    QK::AdSdk::Instance()->ShowInterstitial({}, QK::Callback());
    Wait(1);
    EXPECT_EQ(CurrentScene().FindComponents<standins::HouseAd>().size(), 1);
    // Absolute counts will do here, since the fixture's counter is new and nothing has paused the
    // app yet.
    EXPECT_EQ(PausesAndResumes(), std::pair(1, 0));

    WatchVideo();
    EXPECT_TRUE(WaitUntil([this] { return IsShown("Interstitial"); }, 2)) << "the second comes once the first has gone";
    Step();
    // The resume between the two pauses shows that the game is let go after the first ad before
    // the second takes hold.
    EXPECT_EQ(PausesAndResumes(), std::pair(2, 1));
    DismissAd();
    Wait(1);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(PausesAndResumes(), std::pair(2, 2));
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(GameAds, AnAdThatFailsToShowLeavesTheGameRunning) {
    PerRun<standins::HouseMediation>().showFault = standins::Fault::Fail;
    std::vector<bool> answers;
    AdsManager::ShowRewardedVideo([&](bool earned) { answers.push_back(earned); });
    Wait(1);
    // A failed show still answers, with false, so a caller waiting for the callback is not left
    // hanging.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(IsPaused());
}

TEST_F(GameAds, TheToolbarMakesRoomForTheBannerWhichStaysAwayWhenHidden) {
    const auto toolbarBottom = [this] { return Find("Toolbar/Panel").WorldBounds().Min().y; };
    EXPECT_NEAR(toolbarBottom(), Find("Banner/Strip").WorldBounds().Max().y, 0.1);

    AdsManager::HideBanner();
    // A long wait, to give a hidden banner time to come back on its own if it were going to.
    Wait(31);
    EXPECT_FALSE(IsShown("Banner"));
    EXPECT_NEAR(toolbarBottom(), 0, 0.1);
    AdsManager::ShowBanner();
    // No frame runs between the call and this check, so the banner has to appear at once.
    EXPECT_TRUE(IsShown("Banner"));
}

}  // namespace
}  // namespace test
