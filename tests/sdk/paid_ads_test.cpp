#include <map>
#include <string_view>
#include <tuple>

#include <gmock/gmock.h>

#include "platform/host/frame.h"
#include "platform/input/event_system.h"
#include "platform/standins/attribution/journal_attribution.h"
#include "platform/standins/mediation/house_mediation.h"
#include "platform/standins/mediation/house_video.h"
#include "platform/tasks/waits.h"
#include "platform/time/frame_clock.h"
#include "sdk/ads/ad_max_m.h"
#include "sdk/ads/msg_define.h"
#include "sdk/rating/rate_controller.h"
#include "tests/sdk/sdk_harness.h"
#include "tests/support/harness.h"

namespace QK {
namespace {

using namespace testing;
using standins::AdFormat;
using standins::Fault;

// The half second is slack beyond the video's length, so that a wait of this size sees it end.
constexpr double kWholeVideo = standins::HouseVideo::kSeconds + 0.5;

class PaidAd : public Test, public test::SdkHarness {
protected:
    void ShowVideo() {
        // An answer is added when the video closes or its show fails. A call that finds no video,
        // or videos switched off, adds nothing, so the length of the list tells these cases apart.
        Ads().ShowRewardedVideo([this](bool earned) { answers.push_back(earned); });
        Wait(0.5);
    }

    /// Whether an interstitial came; it is closed again.
    bool TryInterstitial(int times) {
        // The returned value must agree with the screen. The ad is closed before returning, so
        // that the next call starts from the game again.
        const bool started = Ads().ShowSmartInterstitial(times);
        Wait(0.5);
        EXPECT_EQ(IsShown("Interstitial"), started);
        if (started) TapAndWait("Interstitial/CloseButton");
        return started;
    }

    std::vector<bool> answers;
};

TEST_F(PaidAd, AFinishedVideoPaysOnceAndAnotherLoads) {
    LaunchWith(PaidAds());
    ShowVideo();
    ShowVideo();  // A second tap on the game's button finds no video, and must not disturb the first.
    // A second has passed by now, half of it in each ShowVideo call, and the label still belongs
    // to the first video.
    EXPECT_EQ(Get<Text>("Countdown/Label").GetText(), "Reward in 5 s");
    Tap("RewardedVideo/Stage");
    Wait(kWholeVideo);
    // Watching to the end pays nothing by itself; the answer comes with the close.
    EXPECT_THAT(answers, IsEmpty());

    TapAndWait("DoneButton");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(IsShown("RewardedVideo"));
    EXPECT_TRUE(Ads().IsVideoReady());
    EXPECT_THAT(Events("ADRewardVideo"), Contains(Json{{"Finished", "maxm"}}).Times(1));
    EXPECT_THAT(PerRun<standins::JournalAttribution>().journal.Read(),
                Contains(Truly([](const Json& entry) { return entry.value("token", "") == "vidtap"; })).Times(1));
}

TEST_F(PaidAd, AVideoThatIsClosedEarlyOrFailsPaysNothing) {
    LaunchWith(PaidAds({{"app_opts", "resume_ad=3"}}));
    ShowVideo();
    Wait(4.3);
    PressBack();
    // Waiting out the full length after the early close shows that no late reward follows the
    // false.
    Wait(kWholeVideo);
    EXPECT_THAT(answers, ElementsAre(false));

    Network().showFault = Fault::Fail;
    ShowVideo();
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_TRUE(Ads().IsVideoReady());

    Network().showFault = Fault::None;
    // An hour is well past the ten minutes that a resume ad needs, and resume_ad=3 selects the app
    // open ad.
    StayAway(TimeSpan::FromHours(1));
    EXPECT_TRUE(IsShown("AppOpen")) << "a failed show must allow resume ads again";
}

TEST_F(PaidAd, TimeInTheBackgroundEarnsNoRewardAndBringsNoSecondAd) {
    LaunchWith(PaidAds({{"app_opts", "resume_ad=1"}}));
    ShowVideo();
    StayAway(TimeSpan::FromHours(1));
    // resume_ad=1 would bring an interstitial after such an absence, were the video not still
    // open.
    EXPECT_FALSE(IsShown("Interstitial"));
    TapAndWait("RewardedVideo/CloseButton");
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(PaidAd, AVideoThatIsSwitchedOffNeverAnswers) {
    LaunchWith(PaidAds({{"ad_opts", "rewardedvideo_on=0"}}));
    ShowVideo();
    // Not even false arrives, so a game must not wait for an answer while videos are switched off.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(Network().UnitOf(AdFormat::Rewarded).requests, 0);
}

TEST_F(PaidAd, AVideoAndAnInterstitialAskedForInOneFrameShowInTurnAndBothAnswer) {
    LaunchWith(PaidAds());
    int closes = 0;
    Ads().ShowRewardedVideo([this](bool earned) { answers.push_back(earned); });
    // True means that the request was accepted, not that the ad is up: the video has the screen
    // first, and this one waits its turn.
    ASSERT_TRUE(Ads().ShowInterstitial({}, [&] { ++closes; }));
    Wait(1);
    EXPECT_TRUE(IsShown("RewardedVideo"));
    EXPECT_FALSE(IsShown("Interstitial"));

    Wait(kWholeVideo);
    TapAndWait("DoneButton");
    EXPECT_THAT(answers, ElementsAre(true));
    // It comes a little after the app has resumed and heard of the close, and a tap waits for it to take the screen.
    EXPECT_TRUE(WaitUntil([this] { return IsShown("Interstitial") && IsPaused(); }, 2)) << "it kept its ad";
    // The close callback belongs to the interstitial's own close and must not run when the video
    // before it ends.
    EXPECT_EQ(closes, 0);
    TapAndWait("Interstitial/CloseButton");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(IsPaused());
}

TEST_F(PaidAd, AnAdWhoseScreenIsDestroyedWithoutItsCloseStillAnswers) {
    LaunchWith(PaidAds({{"app_opts", "resume_ad=3"}}));
    ShowVideo();
    // Removing the node skips the ad's normal way of closing, so the answer, the end of the pause
    // and the next load have to come about without it.
    Find("RewardedVideo").Destroy();
    Wait(1);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(WaitUntil([] { return Ads().IsVideoReady(); }, 2)) << "another is asked for";

    StayAway(TimeSpan::FromHours(1));
    EXPECT_TRUE(IsShown("AppOpen")) << "resume ads are allowed again";
}

TEST_F(PaidAd, CountPacingShowsEveryThirdInterstitial) {
    LaunchWith(PaidAds({{"full_opts_extra", "times=3"}}));
    // The number passed in decides: of the games 1 to 7, the third and the sixth show an ad.
    for (int game = 1; game <= 7; ++game) EXPECT_EQ(TryInterstitial(game), game % 3 == 0) << game;
}

TEST_F(PaidAd, CoolDownPacingCountsFromTheLastShow) {
    LaunchWith(PaidAds({{"full_opts_extra", "full_mode=1;cd=60"}}));
    // Both later times are set from this instant, so the seconds spent inside TryInterstitial do
    // not add up. 59 s is too soon, and 60 s is just enough.
    const DateTime first = GetClock().Now();
    EXPECT_TRUE(TryInterstitial(1));
    GetClock().SetNow(first.AddSeconds(59));
    EXPECT_FALSE(TryInterstitial(2));
    GetClock().SetNow(first.AddSeconds(60));
    EXPECT_TRUE(TryInterstitial(3));
}

TEST_F(PaidAd, TheResumeAdComesAfterTenMinutesButNotNine) {
    // resume_ad picks the kind of ad: 1 the interstitial, 2 the rewarded video, 3 the app open ad.
    for (const auto& [kind, screen] : {std::pair{"1", "Interstitial"}, {"2", "RewardedVideo"}, {"3", "AppOpen"}}) {
        Restart();
        LaunchWith(PaidAds({{"app_opts", std::string("resume_ad=") + kind}}));
        StayAway(TimeSpan::FromMinutes(9));
        EXPECT_FALSE(IsShown(screen)) << screen;
        StayAway(TimeSpan::FromMinutes(10));
        EXPECT_TRUE(IsShown(screen)) << screen;
    }
}

TEST_F(PaidAd, TheAdBreakComesASecondBeforeItsAd) {
    LaunchWith(PaidAds({{"ad_break", "max=1"}}));
    ASSERT_TRUE(Ads().ShowInterstitial({}, Callback()));
    // At 0.9 s the notice is still up; at 0.9 + 0.3 = 1.2 s the ad has taken its place.
    Wait(0.9);
    EXPECT_TRUE(IsShown("QKAdBreak"));
    EXPECT_FALSE(IsShown("Interstitial"));
    Wait(0.3);
    EXPECT_FALSE(IsShown("QKAdBreak"));
    EXPECT_TRUE(IsShown("Interstitial"));
}

TEST_F(PaidAd, AnAdThatIsLostDuringTheDelayStillAnswersItsCaller) {
    LaunchWith(PaidAds({{"ad_break", "maxm=1"}}));
    int closes = 0;
    ASSERT_TRUE(Ads().ShowInterstitial({}, [&] { ++closes; }));
    // The show has already been promised with true, but its ad vanishes before the delay is over.
    // The close callback must run all the same, or the game would wait for it forever.
    Network().Drop(AdFormat::Interstitial);
    Wait(2);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Ads().IsInterstitialReady());
}

TEST_F(PaidAd, RetriesAreCountedOverTheWholeRun) {
    // Set before the launch, because loading begins there.
    Network().loadFault = Fault::Fail;
    LaunchWith(PaidAds({{"ad_opts", "retry_times=3;retry_interval=1"}}));
    Wait(5);
    // Five seconds at an interval of one would leave room for more than three requests, so it is
    // retry_times that ends them. The first request counts as one of the three.
    EXPECT_EQ(Network().UnitOf(AdFormat::Interstitial).requests, 3);
    EXPECT_FALSE(Ads().ShowInterstitial({}, Callback()));
    EXPECT_TRUE(HasLogged("SdkError:ShowInti_Nofill"));
    // The logged text has a colon in it, but event names must not.
    EXPECT_THAT(EventNames(), Each(Not(HasSubstr(":"))));
}

TEST_F(PaidAd, UnaskedAdsWaitForTheRatingAndForTheGamesRules) {
    LaunchWith(PaidAds({{"app_opts", "ad_after_rate=1"}}));
    EXPECT_FALSE(IsShown("Banner"));
    EXPECT_FALSE(Ads().ShowOpenAd());
    // The rating holds back the banner and the app open ad; a rewarded video, which the player
    // asks for, is ready regardless.
    EXPECT_TRUE(Ads().IsVideoReady());

    RateController::Instance()->SetRated(true);
    // The game's own rule blocks the interstitial even after the rating. It is cleared again
    // below, before the banner is asked for.
    Ads().isRemoveAdCallback = [] { return true; };
    EXPECT_FALSE(Ads().ShowInterstitial({}, Callback()));
    Ads().isRemoveAdCallback = nullptr;
    Ads().ShowBanner();
    EXPECT_TRUE(IsShown("Banner"));

    Ads().HideBanner();
    EXPECT_FALSE(IsShown("Banner"));
    EXPECT_TRUE(WaitUntil([this] { return IsShown("Banner"); }, 31)) << "the next load brings it back";
}

TEST_F(PaidAd, PaidImpressionsArriveOnTheMainThread) {
    std::vector<std::string> units;
    // Subscribed before the launch, so that the banner's impression is not missed.
    const Subscription paid =
        Broadcasts().Subscribe(AdMaxM::Msg_AdAdMax_OnPaidEvent, [&](const std::string& unit, const AdInfo&) {
            EXPECT_TRUE(IsMainThread());
            units.push_back(unit);
        });
    LaunchWith(PaidAds());
    ShowVideo();
    EXPECT_THAT(units, ElementsAre("banner", "video"));
}

/// The colour of the screen there. Y grows upwards.
Rgba PixelAt(const Bitmap& screen, Vec2 point) {
    // Bitmap rows count from the top, so y is turned over: in a picture 1920 high, y = 0 reads row
    // 1919 and y = 1919 reads row 0. A point on the upper or right border lies outside the bitmap.
    return screen.At(static_cast<int>(point.x), screen.Size().height - 1 - static_cast<int>(point.y));
}

/// Whether the screen shows a house picture there, rather than the dark ground around it.
bool ShowsPicture(const Bitmap& screen, Vec2 point) {
    return PixelAt(screen, point).g > 40;
}

/// Whether the screen shows the gold of a picture's frame there.
bool ShowsGold(const Bitmap& screen, Vec2 point) {
    const Rgba pixel = PixelAt(screen, point);
    // Red must be strong, no weaker than green, and well above blue. (200, 160, 60) passes; white
    // fails, as 255 is not above 255 + 60.
    return pixel.r > 150 && pixel.r >= pixel.g && pixel.r > pixel.b + 60;
}

TEST_F(PaidAd, APictureKeepsWithinTheRoundedCornersOfItsFrameAndShowsTheFrameAlsoWhileItZooms) {
    LaunchWith(PaidAds());
    // The frame's line runs 27.5 to 32.5 px in from the sides of a picture of 1080 by 1920.
    constexpr float kLine = 30.0F / 1080;
    // Of a video, the first picture is still zooming in after a second, and the second after three and a half.
    for (const auto& [screen, path, seconds] : {std::tuple{"Interstitial", "Interstitial/Slide", 1.0},
                                                {"RewardedVideo", "RewardedVideo/Slide", 1.0},
                                                {"RewardedVideo", "Second", 3.5}}) {
        SCOPED_TRACE(path);
        // The string_view makes this a comparison of text, not of pointers. The cast to void gives
        // both branches the same type, since ShowInterstitial returns a bool.
        std::string_view(screen) == "Interstitial" ? void(Ads().ShowInterstitial({}, Callback()))
                                                   : Ads().ShowRewardedVideo();
        Wait(seconds);
        const Rect slide = Find(path).WorldBounds();
        // Measures downwards from the upper edge, although y grows upwards: for y = 28 the point
        // lies 28 px below slide.y + slide.height.
        const auto inFromTopLeft = [&slide](float x, float y) { return Vec2(slide.x + x, slide.y + slide.height - y); };
        const Bitmap picture = Capture();
        // A point 2 px in from both sides is cut off by the rounding, while one 28 px in belongs
        // to the picture.
        EXPECT_FALSE(ShowsPicture(picture, inFromTopLeft(2, 2))) << "the square corner";
        EXPECT_FALSE(ShowsPicture(picture, {slide.x + 2, slide.Center().y})) << "the edge";
        EXPECT_TRUE(ShowsPicture(picture, {slide.x + 24, slide.Center().y}));
        EXPECT_TRUE(ShowsPicture(picture, inFromTopLeft(28, 28)));

        // Scales the line's distance to the size on the screen: a slide 540 px wide has it at 15
        // px. The same distance serves for the top and bottom, as the frame is equally wide all
        // round.
        const float across = kLine * slide.width;
        for (const Vec2 line :
             {Vec2(slide.x + across, slide.Center().y), Vec2(slide.Max().x - across, slide.Center().y),
              Vec2(slide.Center().x, slide.y + across), inFromTopLeft(slide.width / 2, across)}) {
            EXPECT_TRUE(ShowsGold(picture, line)) << "the frame's line at " << line.x << ", " << line.y;
        }
        // Closes the ad, so that the next round can show its own.
        PressBack();
        Wait(1);
    }
}

TEST_F(PaidAd, AFullScreenAdReportsOneClickEachShowHoweverOftenItIsTapped) {
    std::vector<AdEvent> clicks;
    const Subscription listening =
        Broadcasts().Subscribe(MsgDefine::MESSAGE_ADSDK_EVENT, [&](const AdBase&, AdEvent event) {
            // The message carries other ad events too, which would upset the exact list compared
            // at the end.
            if (event == AdEvent::interstitial_click || event == AdEvent::openad_click ||
                event == AdEvent::rewardvideo_click) {
                clicks.push_back(event);
            }
        });
    LaunchWith(PaidAds());
    // The second round shows that the limit of one click starts afresh with a new show, rather
    // than holding for the whole run.
    for (int show = 0; show < 2; ++show) {
        for (const std::string screen : {"Interstitial", "AppOpen", "RewardedVideo"}) {
            SCOPED_TRACE(screen);
            if (screen == "Interstitial") ASSERT_TRUE(Ads().ShowInterstitial({}, Callback()));
            if (screen == "AppOpen") ASSERT_TRUE(Ads().ShowOpenAd());
            if (screen == "RewardedVideo") Ads().ShowRewardedVideo();
            Wait(0.5);
            ASSERT_TRUE(IsShown(screen));
            // Twelve taps in each of six shows make 72 in total, of which six clicks may be
            // reported.
            for (int tap = 0; tap < 12; ++tap) Tap(screen + "/Stage");
            PressBack();
            Wait(1);
        }
    }
    EXPECT_THAT(clicks, ElementsAre(AdEvent::interstitial_click, AdEvent::openad_click, AdEvent::rewardvideo_click,
                                    AdEvent::interstitial_click, AdEvent::openad_click, AdEvent::rewardvideo_click));
    EXPECT_THAT(Events("ADRewardVideo"), Contains(Json{{"Click", "maxm"}}).Times(2));
    EXPECT_THAT(PerRun<standins::JournalAttribution>().journal.Read(),
                Contains(Truly([](const Json& entry) { return entry.value("token", "") == "vidtap"; })).Times(2));
}

TEST_F(PaidAd, TheGameDoesNotSeeTheBackKeyThatClosesAnAd) {
    LaunchWith(PaidAds());
    ShowVideo();
    const auto gameSeesBackKey = [this] {
        // Asks as the game would, from within the runtime's input layer, whether a press of the
        // Back key gets through.
        const LayerScope scope(InputLayer(GetRuntime()));
        Input().Deliver(input::Key{.code = kBackKey, .isDown = true});
        return Input().WasKeyPressed(kBackKey);
    };
    // The first press goes to the ad and closes it. The second reaches the game, even without a
    // frame in between.
    EXPECT_FALSE(gameSeesBackKey());
    EXPECT_TRUE(gameSeesBackKey());
}

/// Waits in the layer in which it begins, and notes its end.
Task<> Count(double seconds, bool& hasEnded) {
    // The flag is a reference that is written after the wait, so it has to outlive this coroutine.
    co_await WaitSeconds(seconds);
    hasEnded = true;
}

TEST(HouseAd, WhatItTellsTheAppRunsInTheAppsLayer) {
    using standins::AdSignal;
    struct Case {
        AdFormat format;
        std::string screen;
        double watched;  // Before the close.
        std::vector<AdSignal> told;
    };
    const std::vector<Case> cases = {
        {AdFormat::Interstitial, "Interstitial", 2, {AdSignal::Clicked, AdSignal::Hidden}},
        {AdFormat::Rewarded,
         "RewardedVideo",
         standins::HouseVideo::kSeconds + 1,
         {AdSignal::Clicked, AdSignal::RewardReceived, AdSignal::Hidden}},
    };
    for (const Case& ad : cases) {
        SCOPED_TRACE(ad.screen);
        test::Harness player;
        // Taken while no ad is up. Time() in the listener must give this same clock, which shows
        // that the signal ran in the app's layer and not the ad's.
        const FrameClock* const appClock = &Time();
        auto& network = PerRun<standins::HouseMediation>();
        std::vector<AdSignal> told;
        std::vector<Layer> layers;
        std::vector<const FrameClock*> clocks;
        std::vector<Handle<Node>> answers;
        // Count keeps references to these values while later signals insert more; the elements of
        // a std::map do not move.
        std::map<AdSignal, bool> hasWaited;  // Of the waits that the app begins on hearing of a click or a reward.
        network.SetListener([&](AdFormat, AdSignal signal, const standins::AdInfo&) {
            // The others come from other threads.
            if (signal != AdSignal::Clicked && signal != AdSignal::RewardReceived && signal != AdSignal::Hidden) return;
            // The lists have no lock, so a signal that arrives on another thread must not get past
            // the filter above.
            told.push_back(signal);
            layers.push_back(CurrentLayer());
            clocks.push_back(&Time());
            // Made in whatever layer is current, so that the node's own layer can be checked after
            // the ad has gone.
            answers.emplace_back(&Node::Create("Answer"));
            if (signal != AdSignal::Hidden) Count(1, hasWaited[signal]);
        });
        network.Load(ad.format, "unit");
        player.Step(2);
        ASSERT_TRUE(network.IsReady(ad.format, "unit"));
        network.Show(ad.format, "unit");
        player.Wait(0.5);
        ASSERT_TRUE(player.IsPaused());

        player.Tap(ad.screen + "/Stage");
        // Longer than the app's wait of 1 s, which would therefore have ended had its clock run
        // on.
        player.Wait(ad.watched);
        EXPECT_THAT(hasWaited, Each(Pair(_, false))) << "the app's waits stand still while the ad is up";
        player.Tap(ad.screen + "/CloseButton");
        player.Wait(0.5);
        EXPECT_FALSE(player.IsPaused()) << "what the app made on hearing of the ad is the app's";
        // Half a second after the close the wait of 1 s is still running; after 0.5 + 1 = 1.5 s it
        // has ended. The time under the ad counts for nothing.
        EXPECT_THAT(hasWaited, Each(Pair(_, false)));
        player.Wait(1);
        EXPECT_THAT(hasWaited, Each(Pair(_, true)));
        // Each also holds for an empty map, so the size is checked too. The close begins no wait:
        // two signals leave one entry, three leave two.
        EXPECT_EQ(hasWaited.size(), ad.told.size() - 1);

        EXPECT_EQ(told, ad.told);
        EXPECT_THAT(layers, Each(Layer::App));
        EXPECT_THAT(clocks, Each(appClock));
        for (const Handle<Node>& answer : answers) {
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->GetLayer(), Layer::App);
        }
    }
}

}  // namespace
}  // namespace QK
