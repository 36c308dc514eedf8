#pragma once

#include "platform/messaging/broadcaster.h"
#include "platform/standins/mediation/mediation_network.h"
#include "sdk/ads/ad_base.h"

namespace QK {

using standins::AdInfo;

/// The adapter of the mediation network, which serves every paid ad. Whichever thread the network calls back on, the
/// adapter deals with it on the main thread.
class AdMaxM final : public AdBase {
public:
    /// A paid impression: its ad-unit id and its record.
    static constexpr Topic<std::string, AdInfo> Msg_AdAdMax_OnPaidEvent{"Msg_AdAdMax_OnPaidEvent"};

    /// Whether the network has finished initialising.
    static bool MaxInited();
    static void ShowMediationDebugger();

    std::string ToString() const override { return "maxm"; }
    bool IsMediationClass() const override { return true; }

    bool IsBannerLoaded() const override { return bannerLoaded; }
    bool IsInterstitalLoaded() const override;
    bool IsVideoLoaded() const override;
    bool IsOpenAdLoaded() const override;

    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    void ShowOpenAd() override;
    void SetMute() override;

private:
    using AdFormat = standins::AdFormat;
    using AdSignal = standins::AdSignal;

    void OnInit() override;
    void OnRequestBanner() override;
    void OnRequestInterstitial() override;
    void OnRequestVideo() override;
    void OnRequestOpenAd() override;

    void Load(AdFormat format, const std::string& id, std::string_view logName);
    void Show(AdFormat format, const std::string& id);
    void RequestAfter(int seconds, void (AdBase::*request)());

    void OnInitialized();
    void OnSignal(AdFormat format, AdSignal signal, const AdInfo& info);
    void OnBannerSignal(AdSignal signal);
    void OnInterstitialSignal(AdSignal signal);
    void OnRewardedSignal(AdSignal signal);
    void OnOpenAdSignal(AdSignal signal);
    void FinishRewardedVideo();

    /// The video on screen has earned its reward.
    bool getReward_ = false;
};

}  // namespace QK
