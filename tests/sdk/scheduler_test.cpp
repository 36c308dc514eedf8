/*
 * Drives the ad scheduler with fake adapters and checks whom it asks, in which order and how
 * often. `StartWith` writes the options, initialises `AdConfig` and starts the scheduler, whose
 * factory makes one `FakeAdapter` per name. All adapters write into the one `calls` list of the
 * fixture, so the order between them can be checked too. In the other direction, tests raise
 * events through `SafeCallback` and step a frame before they look at the result.
 */
#include <thread>

#include <gmock/gmock.h>

#include "sdk/options/ad_config.h"
#include "sdk/options/default_config.h"
#include "tests/sdk/sdk_harness.h"

namespace QK {
namespace {

using namespace testing;

/// An adapter that always has everything, and writes down what is asked of it.
class FakeAdapter final : public AdBase {
public:
    // The list is held by reference and belongs to the fixture, so it must outlive every call to
    // the adapter.
    FakeAdapter(std::string_view name, std::vector<std::string>& calls) : name_(name), calls_(calls) {}

    using AdBase::SafeCallback;

    std::string ToString() const override { return name_; }
    bool IsBannerLoaded() const override { return true; }
    bool IsInterstitalLoaded() const override { return true; }
    bool IsRVInterstitalLoaded() const override { return true; }
    void ShowBanner() override { Note("banner"); }
    void HideBanner() override { Note("hide"); }
    void ShowInterstitial() override { Note("interstitial"); }
    void ShowRewardedInterstitial() override { Note("rewarded interstitial"); }

private:
    void OnRequestBanner() override { Note("request banner"); }
    void OnRequestInterstitial() override { Note("request interstitial"); }
    void Note(std::string_view call) { calls_.push_back(Format("{0} {1}", name_, call)); }

    std::string name_;
    std::vector<std::string>& calls_;
};

class AdScheduler : public Test, public test::SdkHarness {
protected:
    void StartScheduler() {
        const auto create = [this](std::string_view name) {
            // The same shared pointer goes into the map and to the scheduler, so a test raises
            // events on the very adapter that the scheduler uses.
            return adapters[std::string(name)] = std::make_shared<FakeAdapter>(name, calls);
        };
        Ads().Init(&AdCanvas(), create, false);
    }

    void StartWith(Options options) {
        // `emplace` leaves an existing key alone, so a test can bring its own provider list or
        // switches.
        options.emplace("ad_provider", "a=1;off=0;b=1");
        options.emplace("ad_opts", "banner_on=1;full_on=1;rvfull_on=1");
        SetOptions(options);
        AdConfig::Instance()->Init({});
        StartScheduler();
    }

    std::map<std::string, std::shared_ptr<FakeAdapter>> adapters;
    std::vector<std::string> calls;
};

TEST_F(AdScheduler, RequestsGoOutInTurnAndOnlyForFormatsWithAWeight) {
    StartWith({{"banner_opts", "a_b=1;b_b=1"}, {"full_opts", "b_f=1"}});
    Wait(3.9);
    // After 3.9 seconds only the first adapter has had its turn. At 5.3 seconds the second has
    // too, and "a" was not asked for an interstitial because `full_opts` gives it no weight.
    EXPECT_THAT(calls, ElementsAre("a request banner"));
    Wait(1.4);
    EXPECT_THAT(calls, ElementsAre("a request banner", "b request banner", "b request interstitial"));
}

TEST_F(AdScheduler, InterstitialsAreDrawnByWeightAmongThoseNotExcluded) {
    StartWith({{"full_opts", "a_f=3;b_f=1"}});
    for (int draw = 0; draw < 400; ++draw) Ads().ShowInterstitial({}, Callback());
    // Weights 3 and 1 give "a" about 300 of 400 draws. The standard deviation is about 8.7, so the
    // bounds lie some four deviations away and chance hardly ever breaks them.
    EXPECT_THAT(calls, Contains("a interstitial").Times(AllOf(Gt(265), Lt(335))));

    calls.clear();
    for (int draw = 0; draw < 10; ++draw) Ads().ShowInterstitial({"a"}, Callback());
    EXPECT_THAT(calls, Contains("b interstitial").Times(10));

    Ads().SetAdItemActive("b", false);
    // With "a" excluded and "b" inactive nobody is left to draw, and the call says so by returning
    // false.
    EXPECT_FALSE(Ads().ShowInterstitial({"a"}, Callback()));
}

TEST_F(AdScheduler, TheHeaviestBannerShowsAndTheEarlierOneWinsATie) {
    StartWith({{"banner_opts", "a_b=2;b_b=2"}});
    calls.clear();
    Ads().ShowBanner();
    // Both weights are 2 and "a" stands first among the providers, so it won. Once it is inactive,
    // its banner has to be hidden before that of "b" appears.
    Ads().SetAdItemActive("a", false);
    Ads().ShowBanner();
    EXPECT_THAT(calls, ElementsAre("a banner", "a hide", "b banner"));

    calls.clear();
    Ads().HideBanner();
    adapters["b"]->SafeCallback(AdEvent::banner_loaded);
    // The event waits for the next frame, so without this step the check would prove nothing about
    // the load.
    Step();
    EXPECT_THAT(calls, ElementsAre("b hide")) << "without the automatic banner a load shows nothing";
}

TEST_F(AdScheduler, EventsFromAnotherThreadAreBroadcastInOrderInTheNextFrame) {
    StartWith({});
    std::vector<int> events;
    const Subscription listening =
        Broadcasts().Subscribe(MsgDefine::MESSAGE_ADSDK_EVENT,
                               [&](const AdBase&, AdEvent event) { events.push_back(static_cast<int>(event)); });

    // Joining first makes sure that all three events are in, so the empty list shows that they
    // wait for a frame and not for the thread.
    std::thread([this] {
        for (const int event : {6, 99, 3}) adapters["a"]->SafeCallback(static_cast<AdEvent>(event));
    }).join();
    EXPECT_THAT(events, IsEmpty());
    Step(2);
    EXPECT_THAT(events, ElementsAre(6, 99, 3));
}

TEST_F(AdScheduler, ARewardedInterstitialAnswersOnce) {
    StartWith({{"rfull_opts", "b_rf=1"}});
    std::vector<bool> answers;
    const auto note = [&](bool earned) { answers.push_back(earned); };

    Ads().ShowRewardInterstitial(note);
    adapters["b"]->SafeCallback(AdEvent::rvinterstitial_finished);
    // The request was already answered by the event before, so this failure must not add a second
    // answer.
    adapters["b"]->SafeCallback(AdEvent::rvinterstitial_show_failed);
    Step();
    Ads().SetAdItemActive("b", false);
    // No frame follows this call, so the false has to arrive within the call itself.
    Ads().ShowRewardInterstitial(note);
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(AdScheduler, OptionsThatNeverComeAreReportedOnce) {
    std::vector<AdSdkError> errors;
    const Subscription listening = Broadcasts().Subscribe(MsgDefine::MESSAGE_ADSDK_ERROR_EVENT,
                                                          [&](AdSdkError error) { errors.push_back(error); });
    // No options are written here and `AdConfig` is not initialised. The error is absent after 19
    // seconds and there exactly once after 49.
    StartScheduler();
    Wait(19);
    EXPECT_THAT(errors, IsEmpty());
    Wait(30);
    EXPECT_THAT(errors, ElementsAre(AdSdkError::fetch_remoteconfig_error));
}

}  // namespace
}  // namespace QK
