/*
 * Follows the consent form, the privacy notice and the age gate from launch to the answer that is
 * stored. LaunchAsking serves remote options that turn the form on, and the tests then check
 * whether the ads have started, what was reported and what the next run does. The ads have to wait
 * for an open form, but each way in which asking can end must still start them. Answers, events
 * and log lines last through Restart, which the counts rely on.
 */
#include <gmock/gmock.h>

#include "platform/standins/consent/local_consent_service.h"
#include "sdk/base/qk_prefs.h"
#include "sdk/consent/age_gate_controller.h"
#include "sdk/consent/qk_age_gate.h"
#include "sdk/consent/ump_manager.h"
#include "sdk/startup/ad_logic_manager.h"
#include "tests/sdk/sdk_harness.h"

namespace QK {
namespace {

using namespace testing;
using standins::ConsentStatus;
using standins::Fault;
using standins::LocalConsentService;

class Consent : public Test, public test::SdkHarness {
protected:
    // The options must be in place before Launch fetches them. The wait leaves time for the fetch
    // and for the form to appear.
    void LaunchAsking(bool resetRefusals = false) {
        Json document(PaidAds());
        document["show_cmp"] = true;
        document["cmp_reset"] = resetRefusals;
        UseRemoteOptions(server, "VendorRemote", document);
        Launch();
        Wait(3);
    }

    // Belongs to the fixture, not to a run, so it goes on serving after a restart.
    test::LoopbackServer server;
};

TEST_F(Consent, TheAdsWaitForTheFormAndTheNextRunDoesNotAsk) {
    LaunchAsking();
    // The back key must not count as an answer: the ads are still not started after it.
    PressBack();
    EXPECT_FALSE(Ads().isAdInited);
    TapAndWait("ConsentForm/AgreeButton");
    EXPECT_TRUE(Ads().isAdInited);
    EXPECT_TRUE(Network().HasUserConsent());
    EXPECT_THAT(Events("cmp_pop_show"), ElementsAre(Json{{"result", "show_success"}}));
    EXPECT_THAT(Events("cmp_pop_status"), ElementsAre(Json{{"action", "obtained"}}));

    // The answer has to be saved as soon as it is given, since a crash leaves no later chance.
    Restart(Ending::Crash);
    // Resetting is allowed here but applies to refusals only, so the agreement stands and no form
    // appears.
    LaunchAsking(true);
    EXPECT_FALSE(IsShown("ConsentForm"));
    EXPECT_EQ(UmpManager::GetConsentStatus(), 3);
    EXPECT_EQ(CountLogged("Init...AdSdk..."), 2) << "once in each run, although both callbacks come";
}

TEST_F(Consent, ARefusalIsResetAndAskedAgainOneRunLater) {
    LaunchAsking(true);
    TapAndWait("DisagreeButton");
    EXPECT_TRUE(Ads().isAdInited);

    // The run after the refusal still shows no form but clears the answer, and the run after that
    // asks again. This makes one reset in all.
    for (const bool asks : {false, true}) {
        Restart();
        LaunchAsking(true);
        EXPECT_EQ(IsShown("ConsentForm"), asks);
    }
    EXPECT_THAT(Events("cmp_reset"), SizeIs(1));
}

TEST_F(Consent, EveryOtherOutcomeCallsBackAndStartsTheAds) {
    struct Case {
        void (*arrange)(LocalConsentService&);
        int status;
        // Null where the outcome sends no cmp_pop_show event.
        const char* reported;
    };
    const Case cases[] = {
        {[](auto& service) { service.updateFault = Fault::Fail; }, 0, "update_fail"},
        {[](auto& service) { service.requirement = ConsentStatus::Unknown; }, 0, nullptr},
        {[](auto& service) { service.requirement = ConsentStatus::NotRequired; }, 1, "not_request"},
        {[](auto& service) { service.hasForm = false; }, 2, nullptr},
        {[](auto& service) { service.loadFault = Fault::Fail; }, 2, "update_fail"},
        {[](auto& service) { service.showFault = Fault::Fail; }, 2, "show_fail"},
    };
    std::vector<Json> reports;
    for (const Case& each : cases) {
        // The pointer difference is the index of the case, which a failure message then names.
        SCOPED_TRACE(&each - cases);
        Restart();
        // The service belongs to the run, so it is arranged after the restart and before the
        // launch that uses it.
        each.arrange(PerRun<LocalConsentService>());
        const std::string line = Format("ByRemoteConfig result:{0}", each.status);
        // The log keeps lines from earlier cases and several cases share a status, so only the
        // increase by one shows that this case called back.
        const int before = CountLogged(line);
        LaunchAsking();

        EXPECT_TRUE(Ads().isAdInited);
        EXPECT_EQ(CountLogged(line), before + 1);
        if (each.reported) reports.push_back({{"result", each.reported}});
        // Events add up over the runs. After all six cases the list holds four reports, as two
        // outcomes send none.
        EXPECT_EQ(Events("cmp_pop_show"), reports);
    }
}

TEST_F(Consent, ThePrivacyNoticeIsShownOnceAndItsAnswerKept) {
    LaunchWith({});
    AdLogicManager::Instance()->ShowGDPRDialog();
    Wait(0.5);
    TapAndWait("DisagreeButton");
    // A refusal is an answer too: firstShow becomes false, so the second call shows nothing.
    EXPECT_EQ(QKPrefs::GetString("GDPRConfirm"), R"({"firstShow":false,"agree":false})");

    AdLogicManager::Instance()->ShowGDPRDialog();
    EXPECT_FALSE(IsShown("UIGDPRConfirmDialog"));
}

TEST_F(Consent, TheAgeGateTakesNoAgeOfZeroAndAsksOnce) {
    LaunchWith({});
    int confirmations = 0;
    QKAgeGate::ShowAgeGate(&AdCanvas(), "https://example.org/privacy", [&] { ++confirmations; });
    Wait(0.5);
    Tap(Find("ConfirmButton").WorldBounds().Center());
    // The age is still 0, so confirming only shakes the slider and the gate stays open.
    EXPECT_TRUE(Get<ClipPlayer>("SliderArea").IsPlaying("Shake"));
    Wait(0.5);
    Tap("PolicyButton");
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/privacy"));

    // Turns a point given relative to the slider into a world position, which the tap needs.
    const auto tapBesideSlider = [this](Vec2 point) { Tap(Vec2(Find("Slider").LocalToWorld(Vec3(point, 0)))); };
    tapBesideSlider({275, 0});
    EXPECT_EQ(Get<Text>("Age").GetText(), "100");
    // Left of the middle gives an age of 12, which counts as a child.
    tapBesideSlider({-187, 42});
    TapAndWait("ConfirmButton");
    EXPECT_EQ(AgeGateController::GetUserAge(), 12);
    EXPECT_TRUE(AgeGateController::IsADForChild());

    // The age is already known, so the callback runs at once without a window and brings the count
    // to 2.
    QKAgeGate::ShowAgeGate(&AdCanvas(), "", [&] { ++confirmations; });
    EXPECT_FALSE(IsShown("QKAgeGate"));
    EXPECT_EQ(confirmations, 2);
}

}  // namespace
}  // namespace QK
