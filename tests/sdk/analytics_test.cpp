#include <gmock/gmock.h>

#include "platform/standins/cloud/local_cloud_services.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/qk_game_analytics.h"
#include "sdk/attribution/tai_chi_plus.h"
#include "sdk/base/qk_prefs.h"
#include "sdk/base/qk_serialization.h"
#include "sdk/rating/rate_controller.h"
#include "tests/sdk/sdk_harness.h"

namespace QK {
namespace {

using namespace testing;
using Mode = AnalyticsAbstract::Mode;

class Analytics : public Test, public test::SdkHarness {
protected:
    // Static, so that lambdas without a capture can call it.
    static AnalyticsManager& Manager() { return *AnalyticsManager::Instance(); }
    // Stands for the callback of an ad network that has just been paid for showing one ad.
    static void Pay(double revenue) {
        TaiChiPlus::OnAdMaxRevenuePaid({.adUnitIdentifier = "video", .revenue = revenue});
    }

    void Start() {
        Launch();
        // A failed ASSERT leaves only this method; the calling test goes on.
        ASSERT_TRUE(WaitUntil([] { return Manager().isReady; }));
    }
};

TEST_F(Analytics, EventsSentEarlyArriveOnceAndInOrder) {
    auto& cloud = PerRun<standins::LocalCloudServices>();
    // With the cloud silent, initialization does not finish, so the early events have to be held
    // back.
    cloud.fault = standins::Fault::Silent;
    // Sent from inside the announcement of readiness, this event must still come after the two
    // already waiting.
    const Subscription onInit =
        Broadcasts().Subscribe(AnalyticsManager::MESSAGE_ANALYTICS_INIT, [] { Manager().OnEvent("third"); });
    Manager().OnEvent("first", 1.5F);
    Launch();
    Wait(2);
    // The keys are deliberately out of alphabetical order: the expected text below has z before a,
    // so parameters keep the order they were given in.
    Manager().OnEvent("second", {{"z", "1"}, {"a", "2"}});
    EXPECT_THAT(EventNames(), IsEmpty());

    cloud.fault = standins::Fault::None;
    Wait(0.5);
    Manager().OnEvent("fourth", "x", Mode::Firebase);
    EXPECT_THAT(EventNames(), ElementsAre("first", "second", "third", "fourth"));
    // An event given a bare value instead of parameters uses its own name as the key.
    EXPECT_EQ(Events("first").at(0).dump(), R"({"first":1.5})");
    EXPECT_EQ(Events("second").at(0).dump(), R"({"z":"1","a":"2"})");
    EXPECT_EQ(Events("fourth").at(0).dump(), R"({"fourth":"x"})");
}

TEST_F(Analytics, ModesAndFiltersChooseWhatAProviderGets) {
    Start();
    // The filter belongs to one mode. "filtered" is stopped by it and "elsewhere" is addressed to
    // another mode, so only "kept" arrives.
    Manager().SetModeValidEventNameDelegate(Mode::Firebase, [](std::string_view name) { return name != "filtered"; });
    Manager().OnEvent("filtered");
    Manager().OnEvent("elsewhere", Mode::Umeng);
    Manager().OnEvent("kept");
    EXPECT_THAT(EventNames(), ElementsAre("kept"));
}

TEST_F(Analytics, AReceiptIsNeitherSentNorLogged) {
    Start();
    Manager().BusinessEvent("wand", "", 2, 0.99, "proof-of-purchase");
    // The whole parameter object is compared, so a receipt added under any key would fail the
    // test.
    EXPECT_EQ(Events("purchase").at(0).dump(), R"({"itemId":"wand","amount":2,"price":0.99})");
    EXPECT_FALSE(HasLogged("proof-of-purchase"));
}

TEST_F(Analytics, CustomDimensionsAreStoredOnceEachAcrossRuns) {
    // The third tag repeats the first after two restarts, so only the stored list can reveal that
    // it is a duplicate.
    for (const char* const tag : {"a", "b", "a"}) {
        Manager().SetCustomDimension02(tag, true);
        Restart();
    }
    EXPECT_EQ(QKPrefs::GetString("QK_CustomDimension"),
              R"({"customDimension01":[],"customDimension02":["a","b"],"customDimension03":[]})");
}

TEST_F(Analytics, RevenueBelowACentSurvivesACrashAndIsReportedOnce) {
    Start();
    // Two payments make 0.008, still below the cent at which a total is reported, so it has to be
    // carried over.
    Pay(0.004);
    Pay(0.004);
    EXPECT_THAT(Events("Total_Ads_Revenue_001"), IsEmpty());

    // A crash skips an orderly exit, so the sum must already have been saved when each payment
    // came in.
    Restart(Ending::Crash);
    Start();
    // 0.008 and 0.004 make 0.012, which is reported and sets the cache to 0. As that is saved
    // before the next crash, the fourth payment starts a new sum instead of reporting the old one
    // again.
    Pay(0.004);
    EXPECT_EQ(QKPrefs::GetString("TaichiTroasCache_Fix"), "0");
    Restart(Ending::Crash);
    Start();
    Pay(0.004);

    const std::vector<Json> totals = Events("Total_Ads_Revenue_001");
    ASSERT_THAT(totals, SizeIs(1));
    EXPECT_DOUBLE_EQ(totals[0]["value"], 0.012);
    // Unlike the total, the single impressions are sent at once, one for each of the four
    // payments.
    EXPECT_THAT(Events("ad_impression"), SizeIs(4));
}

TEST_F(Analytics, ADamagedRevenueTotalStartsAtZero) {
    for (const char* const text : {"-1", "NaN", "Infinity", "1x", ""}) {
        QKPrefs::SetString("TaichiTroasCache_Fix", text);
        EXPECT_EQ(TaiChiPlus::GetCacheRevenue(), 0) << text;
    }
    // All five texts read as 0, but only three of them are logged as corrupted.
    EXPECT_EQ(CountLogged("Cache data corrupted"), 3);
}

TEST_F(Analytics, MilestonesAreSentOncePerInstall) {
    Start();
    // A completion before the first start returns 0 and sends nothing.
    EXPECT_EQ(QKGameAnalytics().LogEventGameComplete(), 0);
    EXPECT_TRUE(QKGameAnalytics().LogFirstGameStart());
    EXPECT_FALSE(QKGameAnalytics().LogFirstGameStart());
    // Six wins produce four events, for the first, second, third and fifth.
    for (int win = 0; win < 6; ++win) QKGameAnalytics().LogEventGameComplete();
    // The logins fall 0, 7 and 8 days after the start, yet the seventh-day event is sent just
    // once.
    for (const int days : {0, 7, 1}) {
        GetClock().Advance(TimeSpan::FromDays(days));
        QKGameAnalytics().LogEventDayLogin();
    }

    EXPECT_THAT(EventNames(), ElementsAre("First_Game_Start", "First_Game_Complete", "Game_Complete_2",
                                          "Game_Complete_3", "Game_Complete_5", "day7_login"));
    EXPECT_EQ(Events("day7_login").at(0)["day7_login"], 8);
    EXPECT_EQ(QKGameAnalytics::MainLevelGroupKey(500), "MainLevel_01");
    EXPECT_EQ(QKGameAnalytics::MainLevelGroupKey(1000), "MainLevel_03");
}

TEST_F(Analytics, EveryThirdAskPromptsForARatingAndOnlyFiveStarsOpenTheStore) {
    // A record that cannot be parsed must not stop the counting, which begins afresh.
    QKPrefs::SetString("RateCtrlSaveDate", "{damaged");
    Start();
    RateController& rating = *RateController::Instance();
    for (const bool prompts : {false, false, true, false}) EXPECT_EQ(rating.IsShowRate(), prompts);

    rating.Rate(4, "");
    EXPECT_THAT(openedUrls, IsEmpty());
    // Once rated, further asks neither prompt nor count: askedRateTime stays at the four asks of
    // the loop above.
    EXPECT_FALSE(rating.IsShowRate());
    EXPECT_EQ(QKPrefs::GetString("RateCtrlSaveDate"), R"({"askedRateTime":4,"isRated":true})");

    rating.Rate(5, "");
    EXPECT_THAT(openedUrls, ElementsAre(EndsWith(Device().appId)));
    EXPECT_EQ(Events("OpenGooglePlayAppDetail").at(0)["OpenGooglePlayAppDetail"], 1);
}

TEST_F(Analytics, AStoredDictionaryDropsSurplusKeysAndRefusesRepeatedOnes) {
    using Scores = QKSerialization<std::string, int>;
    QKPrefs::SaveJsonData("scores", Scores({{"a", 1}}));
    EXPECT_EQ(QKPrefs::GetString("scores"), R"({"keys":["a"],"values":[1]})");
    // Keys and values are paired by position up to the shorter list, so c, which has no value, is
    // dropped.
    QKPrefs::SetString("scores", R"({"keys":["a","b","c"],"values":[1,2]})");
    EXPECT_THAT(QKPrefs::LoadFromJson<Scores>("scores")->ToDictionary(), ElementsAre(Pair("a", 1), Pair("b", 2)));
    // A repeated key makes the whole load fail instead of letting one value win.
    QKPrefs::SetString("scores", R"({"keys":["a","a"],"values":[1,2]})");
    EXPECT_FALSE(QKPrefs::LoadFromJson<Scores>("scores"));

    QKPrefs::SaveJsonData("list", QKSerialization<int>({1, 2}));
    EXPECT_THAT(QKPrefs::LoadFromJson<QKSerialization<int>>("list")->ToList(), ElementsAre(1, 2));
}

}  // namespace
}  // namespace QK
