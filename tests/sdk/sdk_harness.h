#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/standins/mediation/house_mediation.h"
#include "sdk/ads/ad_sdk.h"
#include "tests/support/harness.h"
#include "tests/support/loopback_server.h"

namespace test {

/// The SDK on an empty ad canvas, with the stand-ins, the real templates and the whole log. Nothing starts before
/// `Launch`, so a test can first choose its options and faults.
class SdkHarness : public Harness {
public:
    /// Option strings by top-level key.
    using Options = std::map<std::string, std::string>;

    /// Every format of the paid network. Pacing, resume ads and retries are left to `extra`, which wins key by key.
    static Options PaidAds(Options extra = {});
    /// Self-promotion alone, from a server that has campaigns.json and its files at its root.
    static Options Promotion(const LoopbackServer& server);
    static void ServeExampleCampaigns(LoopbackServer& server);

    explicit SdkHarness(platform::DeviceInfo device = {});

    void Restart(Ending ending = Ending::Quit) override;

    void SetOptions(const Options& options);
    /// Makes the mode's service answer with the document.
    void UseRemoteOptions(LoopbackServer& server, const std::string& mode, const platform::Json& document);

    /// Starts the SDK as the game does.
    void Launch();
    /// The same with these options, and waits until the first request cycle is over.
    void LaunchWith(const Options& options);

    platform::Node& AdCanvas() const { return Find("AdCanvas"); }
    static QK::AdSdk& Ads() { return *QK::AdSdk::Instance(); }
    static platform::standins::HouseMediation& Network();

    /// Taps, and waits until what that closes has gone.
    void TapAndWait(std::string_view path);
    void StayAway(platform::TimeSpan time);

    int CountLogged(std::string_view text) const;
    /// The names of all events that reached the analytics service, and the parameters of those of one name.
    static std::vector<std::string> EventNames();
    static std::vector<platform::Json> Events(std::string_view name);

    std::vector<std::string> openedUrls;

private:
    void WatchBrowser();

    platform::Subscription browser_;
};

}  // namespace test
