#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "platform/base/json.h"
#include "platform/time/date_time.h"
#include "sdk/ads/ad_self_base.h"
#include "sdk/ads/msg_define.h"
#include "sdk/base/callback.h"
#include "sdk/base/version.h"
#include "sdk/options/remote_config_provider.h"

namespace QK {

/// The ad scheduler. It owns the adapters, decides whether an ad may show and which adapter shows it, and turns the
/// adapters' events into broadcasts and answers for its callers. For the main thread, except where noted.
class AdSdk final : public Singleton<AdSdk> {
public:
    /// Null for a provider that it does not know.
    using AdCreateAdItemCallback = std::function<std::shared_ptr<AdBase>(std::string_view provider)>;
    using AdBreakItemCallback = std::function<Node*()>;
    using RewardCallback = std::function<void(bool earned)>;
    using ProviderNames = std::vector<std::string>;

    static constexpr std::string_view TAG = "[QK.AdSdk]";

    static void Describe(TypeBuilder<AdSdk>& type);

    // Settings of the run, to be assigned before `Init`.
    static AdBannerPosition& BANNER_POSITION();
    static RemoteMode& REMOTECONFIG_MODE();

    // Start-up and requests (ad_sdk.cpp).

    /// The first call waits for the options and builds the adapters; a later one only moves them to the new canvas.
    void Init(Node* canvas, AdCreateAdItemCallback createAdItem, bool autoShowBanner);
    void SetAdBreakItemCallback(AdBreakItemCallback callback) { adBreakItemCallback_ = std::move(callback); }
    void SetAdItemActive(std::string_view provider, bool active);
    void SetOrientation(bool isLandscape, bool hideBanner, bool forceReqAd, double delay);
    bool IsLandscape() const { return isLandscape_; }
    /// Asks each adapter in turn for each format, a second apart.
    void StartReqAds();
    /// Runs the callback after that many seconds, and not before the next frame.
    void DelayCallback(double delay, Callback callback);

    // Full-screen ads (ad_sdk_full_screen.cpp). A show that answers true has been started.

    /// An interstitial if the pacing allows one: after a cool-down, or when `times` is a multiple of the interval.
    bool ShowSmartInterstitial(int times, const ProviderNames& exclude = {}, Callback afterClose = {});
    bool ShowInterstitial(const ProviderNames& exclude, Callback afterClose);
    bool IsInterstitialReady() const { return GetShowInterstitialItem({}) != nullptr; }

    /// The callback is told once whether the reward was earned, and not at all when there is no video to show.
    void ShowRewardedVideo(RewardCallback callback = {});
    bool IsVideoReady() const;
    /// The adapters that hold a video, whether or not videos are switched on.
    int GetVideoReadyCount() const { return CountLoaded(&AdBase::IsVideoLoaded); }

    /// The callback is told false at once when there is nothing to show.
    void ShowRewardInterstitial(RewardCallback callback);
    bool IsRewardInterstitialReady() const;

    bool ShowOpenAd();
    bool IsRectangleReady() const;
    bool IsRemoveAd() const { return isRemoveAdCallback && isRemoveAdCallback(); }
    /// Whether a return from the background may bring an ad; the scheduler forbids it while one of its own is up.
    void SetShowResumeAdState(bool value);

    // Events, banner and sound (ad_sdk_events.cpp).

    /// Queues the action for the scheduler's next update. Any thread may call this and `OnAdEvent`.
    static void ExecuteInUpdate(Callback action);
    static void OnAdEvent(AdBase* ad, AdEvent event);

    void ShowBanner() { DoShowBanner(); }
    /// With the automatic banner on, it comes back with the next load.
    void HideBanner();
    void AutoShowBanner();
    bool CanShowBanner() const;
    void SetMute();
    bool IsMuteAd() const { return adIsMuteCallback && adIsMuteCallback(); }

    // Self-promotion (ad_sdk_promotion.cpp).

    bool IsShowSelfAd();
    /// The recommended apps that are ready take turns; null when none is.
    CampaignPtr GetRecommendCampaign();
    static CampaignPtr GetQuitSelfAdCampaign();
    void ShowInterstitial(const CampaignPtr& campaign, std::string_view tracking);

    /// Whether the adapters have been built.
    bool isAdInited = false;

    // The game's rules. Each may be left unset.
    std::function<bool()> isRemoveAdCallback;
    std::function<bool()> checkShowBannerCallback;
    std::function<bool()> checkShowSelfAdCallback;
    std::function<bool()> adIsMuteCallback;
    std::function<void(bool showing)> bannerStateCallback;

private:
    using LoadedTest = bool (AdBase::*)() const;

    static void DebugLog(std::string_view pattern, const auto&... arguments) {
        if (!QKLog::IsAllow(QKLog::Enable_Debug)) return;
        QKLog::Debug(TAG, Format("[{0}] {1}", Version::ADSDK_VERSION, Format(pattern, arguments...)));
    }

    void OnUpdate() override;
    void OnAppPause(bool paused) override;

    Routine StartWhenOptionsAreReady();
    static void ForceRedirect();
    void DoInitAds();
    void DoInitMediationAds();
    std::shared_ptr<AdBase> CreateAdItem(const std::string& provider);
    void ParseRecommendOpt();
    Routine DoStartReqAds();
    static Routine DoDelayCallback(double delay, Callback callback);

    static bool IsWaitingForRating();
    /// The rules that every ad which the player did not ask for must pass.
    bool MayShowUnasked(bool switchedOn) const { return switchedOn && !IsWaitingForRating() && !IsRemoveAd(); }
    int CountLoaded(LoadedTest isLoaded) const;
    AdBase* GetShowInterstitialItem(const ProviderNames& exclude) const;
    AdBase* PickLoaded(LoadedTest isLoaded, int AdBase::* priority, std::string_view logPattern) const;
    void ReportNoFill(AdSdkError error) const;
    Routine DelayShowInterstitial(AdBase& ad);
    Routine DelayShowOpenAd(AdBase& ad);
    Routine ShowAfterAdBreak(AdBase& ad, Callback show);
    static bool IsShowAdBreak(const AdBase& ad);
    Node* AdBreakObj();
    Routine SetAdBeakObjActive(bool active);
    void OnPause();
    void OnResume();

    void FireEvent(AdBase* ad, AdEvent event);
    void OnRewardedVideoFinished();
    void OnRewardInterstitialCallback(bool value) { RunOnce(rewardInterstitialCallback_, value); }
    AdBase* PickBanner() const;
    void DoShowBanner();
    void DoHideBanner();
    void SafeShowBannerStateCallback() const;

    /// By provider, in the order of the options. An adapter lives as long as the scheduler.
    nlohmann::ordered_map<std::string, std::shared_ptr<AdBase>> adList_;
    AdCreateAdItemCallback createAdItemCallback_;
    Handle<Node> canvasGo_;
    bool isInited_ = false;
    bool isMediationInited_ = false;
    /// The first request cycle is over, so a missing ad is an error.
    bool isRequestAd_ = false;
    bool isLandscape_ = false;

    Callback interstitialCloseCallback_;
    RewardCallback rewardedVideoCallback_;
    RewardCallback rewardInterstitialCallback_;
    AdBreakItemCallback adBreakItemCallback_;
    Handle<Node> adBreakObj_;
    DateTime latelyShowIntiDT_;
    DateTime pauseDT_;
    bool canShowResumeAd_ = true;

    AdBase* currentBanner_ = nullptr;
    bool isAutoShowBanner_ = true;
    bool isShowBanner_ = false;

    std::shared_ptr<AdSelfBase> selfAdWrapper_;
    std::vector<std::string> recommendAds_;
    bool showSelfAd_ = false;
};

}  // namespace QK
