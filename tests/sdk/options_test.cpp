/*
 * Starts the SDK under different option sources and checks which value wins and what still works
 * when a source fails. One test parses option strings directly; the rest launch the SDK in a
 * harness, most with a loopback server as the remote side. Defaults, remote answers and faults are
 * put in place first, then comes the launch, and then time runs before the configuration, the log
 * or the recorded requests are read. Tests that loop over several cases call Restart before each
 * launch.
 */
#include <gmock/gmock.h>

#include "platform/standins/cloud/journal_crash_reporter.h"
#include "platform/standins/cloud/local_cloud_services.h"
#include "platform/standins/options/http_remote_settings.h"
#include "sdk/options/ad_config.h"
#include "sdk/startup/ad_logic_manager.h"
#include "tests/sdk/sdk_harness.h"

namespace QK {
namespace {

using namespace testing;
using standins::Fault;

class SdkStart : public Test, public test::SdkHarness {
protected:
    static AdConfig& Config() { return *AdConfig::Instance(); }
    bool WaitForOptions(double seconds) {
        return WaitUntil([] { return Config().ready; }, seconds);
    }

    test::LoopbackServer server;
};

TEST(OptionString, KeepsTheFirstPlaceAndTheLastValueOfAKey) {
    // The empty piece, "b" without a value and "=5" without a key are dropped. "c=x=y" splits at
    // its first equals sign, and a=02 replaces the value 1 but keeps the first place.
    const OptionMap opts = AdConfig::ParserParams2Dict("a=1;;b;=5;c=x=y;a=02");
    EXPECT_THAT(opts, ElementsAre(Pair("a", "02"), Pair("c", "x=y")));
    EXPECT_EQ(AdConfig::GetOptAsInt(opts, "a", 7), 2);
    // "x=y" is no integer, so the fallback 7 comes back.
    EXPECT_EQ(AdConfig::GetOptAsInt(opts, "c", 7), 7);
    // The list form differs: it keeps repeated and empty keys, but drops "c=x=y".
    EXPECT_THAT(AdConfig::ParserParams("a=1;c=x=y;=5;a=2"), ElementsAre(Pair("a", "1"), Pair("", "5"), Pair("a", "2")));
}

TEST_F(SdkStart, TheDefaultsTakeOverFromASilentServiceAtTheTenthPoll) {
    UseRemoteOptions(server, "VendorRemote", {{"ad_opts", "full_on=0"}});
    PerRun<standins::HttpRemoteSettings>().fault = Fault::Silent;
    SetOptions(PaidAds());
    Launch();

    // The two waits bracket ten seconds: 9.8 s is too early, 9.8 + 0.6 = 10.4 s is enough.
    EXPECT_FALSE(WaitForOptions(9.8));
    EXPECT_THAT(Config().GetOpts("ad_opts"), IsEmpty());
    ASSERT_TRUE(WaitForOptions(0.6));
    EXPECT_EQ(CountLogged("remoteConfig not ready."), 10);

    // Neither the late answer nor a second start changes anything.
    PerRun<standins::HttpRemoteSettings>().fault = Fault::None;
    AdLogicManager::Instance()->InitWithCmpCheck(&AdCanvas(), true, true);
    Wait(5);
    // The late answer carries full_on=0, so this would be false had it been applied.
    EXPECT_TRUE(Config().showInterstitial);
    EXPECT_EQ(CountLogged("Init...AdSdk..."), 1);
    EXPECT_EQ(Network().UnitOf(standins::AdFormat::Rewarded).requests, 1);
}

TEST_F(SdkStart, EitherServiceDeliversOptionsAndNoLogLineShowsTheKey) {
    SetOptions(PaidAds());
    Json document(PaidAds({{"full_opts_extra", "times=4"}}));
    // A JSON number, not a string; reading 2.9 as an integer cuts it to 2 and does not round it to
    // 3.
    document["speed"] = 2.9;

    for (const char* const mode : {"VendorRemote", "Firebase"}) {
        SCOPED_TRACE(mode);
        Restart();
        UseRemoteOptions(server, mode, document);
        Launch();
        ASSERT_TRUE(WaitForOptions(5));
        EXPECT_TRUE(HasLogged(std::string("moed:") + mode));
        EXPECT_EQ(Config().show_interval, 4);
        EXPECT_EQ(Config().IntVal("speed", 0), 2);
    }
    EXPECT_TRUE(HasLogged("app_key=***;maxm_b=banner"));
    EXPECT_FALSE(HasLogged("top-secret"));
}

TEST_F(SdkStart, TheCloudsOptionsLieOverTheDefaults) {
    // full_opts_extra is in both sources and the cloud's cd=60 wins; app_opts is in the defaults
    // alone and survives.
    SetOptions({{"app_opts", "resume_ad=3"}, {"full_opts_extra", "cd=5"}});
    UseRemoteOptions(server, "Firebase", {{"full_opts_extra", "cd=60"}});
    Launch();
    ASSERT_TRUE(WaitForOptions(5));
    EXPECT_EQ(Config().adResume, 3);
    EXPECT_EQ(Config().show_cd, 60);
}

TEST_F(SdkStart, ABadAnswerEndsInTheDefaults) {
    SetOptions({{"full_opts_extra", "cd=5"}});
    // An error status with a sound body, a body that is not JSON, and valid JSON that is no
    // object.
    for (const auto& [body, status] : {std::pair{"{}", 500}, {"<html>", 200}, {"[1]", 200}}) {
        Restart();
        UseRemoteOptions(server, "Firebase", {});
        server.Serve("/options", body, status);
        Launch();
        ASSERT_TRUE(WaitForOptions(11)) << body;
        EXPECT_EQ(Config().show_cd, 5);
    }
    // The log outlives Restart, so the count covers the three cases together.
    EXPECT_EQ(CountLogged("No options from"), 3);
}

TEST_F(SdkStart, BadLinesOfTheDefaultsAreSkipped) {
    // Line numbers count from the header as 0, so the empty line is 2 and "short,line" is 3. The
    // last line replaces the earlier ad_opts: "01" switches on, while "true" does not.
    WriteAsset("Text/default.csv", "header\nad_opts,,full_on=0\n\nshort,line\nad_opts,,full_on=01;open_on=true");
    Launch();
    ASSERT_TRUE(WaitForOptions(1));
    EXPECT_TRUE(Config().showInterstitial);
    EXPECT_FALSE(Config().showOpenAd);
    EXPECT_TRUE(HasLogged("default line : 2 is empty!"));
    EXPECT_TRUE(HasLogged("default line : 3 has fewer than three fields!"));
}

TEST_F(SdkStart, WithoutTheCloudServicesTheAdsStillStart) {
    PerRun<standins::LocalCloudServices>().fault = Fault::Fail;
    UseRemoteOptions(server, "Firebase", {});
    LaunchWith(PaidAds());
    EXPECT_TRUE(Ads().IsVideoReady());
    EXPECT_THAT(EventNames(), IsEmpty());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(SdkStart, DamagedSettingsLeaveTheBuiltInOnesAndTestDevicesAreRead) {
    WriteAsset("QKSdk/Settings.json", "{");
    WriteAsset("StreamingAssets/test_devices.txt", "a\n\nb\n");
    Launch();
    Wait(0.5);
    EXPECT_TRUE(HasLogged("Error getting Settings: "));
    EXPECT_TRUE(HasLogged("Mode: VendorRemote"));
    // The blank line and the end after the last newline both become empty entries, so positions
    // match the lines of the file.
    EXPECT_THAT(AdLogicManager::Instance()->GetAdMobTestDevices(), ElementsAre("a", "", "b", ""));
}

TEST_F(SdkStart, TheOlderStartDelaysTheAdsAndAsksForNoConsent) {
    SetOptions(PaidAds());
    AdLogicManager::Instance()->Init(&AdCanvas(), 2.0F);
    // With a delay of 2 s the ads are still down at 1.5 s and up at 2.5 s.
    Wait(1.5);
    EXPECT_FALSE(Ads().isAdInited);
    Wait(1);
    EXPECT_TRUE(Ads().isAdInited);
    EXPECT_FALSE(HasLogged("CheckConsentInformation"));
}

TEST_F(SdkStart, ASkippedVersionHasNoAdsButIsStillRedirected) {
    LaunchWith(PaidAds({{"ad_opts", "skip_version=" + Device().appVersion},
                        {"app_opts", "force_redirect=1;redirect_url=https://example.org/get?id=new%2Eapp"}}));
    EXPECT_FALSE(Ads().isAdInited);
    // The address is unescaped before it is opened: %2E has become a dot.
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/get?id=new.app"));
}

TEST_F(SdkStart, AnEscapedExceptionBecomesACrashReport) {
    LaunchWith({});
    AdSdk::ExecuteInUpdate([] { throw std::runtime_error("boom"); });
    // The queued function runs in this frame, so neither the exception nor the report exists
    // before it.
    Step();
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    const std::vector<Json> reports = PerRun<standins::JournalCrashReporter>().journal.Read();
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_THAT(reports[0]["exception"].get<std::string>(), HasSubstr("boom"));
}

}  // namespace
}  // namespace QK
