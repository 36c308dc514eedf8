#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/scene/node.h"
#include "sdk/ads/ad_event.h"
#include "sdk/base/qk_log.h"

namespace QK {

enum class AdBannerPosition { Top = 0, Bottom = 1, Custom = 2 };

/// An ad network as the scheduler sees it. `ToString` is the provider's name, from which its option keys are built.
/// The base keeps the weights and ad-unit ids, gates the requests and counts the failures.
class AdBase : public Object {
public:
    using AdEvent = QK::AdEvent;
    /// May be called on any thread.
    using EventCallback = std::function<void(AdBase*, AdEvent)>;

    static constexpr std::string_view TAG = "[QK.AdBase]";

    std::string ToString() const override { return "adbase"; }

    /// Reads the options, then calls `OnInit`.
    virtual void Init(Node* canvas, EventCallback callback);
    virtual void ChangeParent(Node* node) { goParent = node; }
    /// Off zeroes the weights; on reads them again.
    void SetActive(bool active);

    // Each does nothing unless its format is switched on and has a weight.
    void RequestBanner();
    void RequestRectangle();
    void RequestInterstitial();
    void RequestVideo();
    void RequestRVInti();
    void RequestOpenAd();

    virtual bool IsBannerLoaded() const { return false; }
    virtual bool IsRectangleLoaded() const { return false; }
    virtual bool IsInterstitalLoaded() const { return false; }
    virtual bool IsVideoLoaded() const { return false; }
    virtual bool IsRVInterstitalLoaded() const { return false; }
    virtual bool IsOpenAdLoaded() const { return false; }

    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void ShowRectangle() {}
    virtual void HideRectangle() {}
    // An override ends each of these with the format's closed or show-failed event: a caller is waiting.
    virtual void ShowInterstitial() {}
    virtual void ShowRewardedVideo() {}
    virtual void ShowRewardedInterstitial() {}
    virtual void ShowOpenAd() {}

    virtual void SetBannerPosition(AdBannerPosition position) { bannerPosition = position; }
    virtual void PresetBannerPosition(int x, int y);
    virtual void AddTestDevices() {}
    virtual void SplashScreen() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void SetMute() {}
    /// Whether it serves only in the mediation set-up, where it sends `mediation_inited`.
    virtual bool IsMediationClass() const { return false; }

    // The weight among the adapters. With 0 the format is never requested and never picked.
    int priorityBanner = 0;
    int priorityInterstitial = 0;
    int priorityVideo = 0;
    int priorityRectangle = 0;
    int priorityRVInti = 0;
    int priorityOpen = 0;

protected:
    virtual void OnInit() {}
    virtual void OnRequestBanner() {}
    virtual void OnRequestRectangle() {}
    virtual void OnRequestInterstitial() {}
    virtual void OnRequestVideo() {}
    virtual void OnRequestRVInti() {}
    virtual void OnRequestOpenAd() {}

    // Each reports a failed load and counts it.
    void OnBannerLoadFailed();
    void OnIntiLoadFailed();
    void OnRewardVideoFailed();
    void OnRVIntiFailed();
    void OnOpenAdFailed();

    // A success does not reset the counts, so `retryTimes` bounds the retries of the whole run.
    bool CanRetryReq(int failures) const { return failures < retryTimes; }
    bool CanRetryBannerReq() const { return CanRetryReq(bannerRetry); }
    bool CanRetryIntiReq() const { return CanRetryReq(interstitialRetry); }
    bool CanRetryVideoReq() const { return CanRetryReq(rewardVideoRetry); }
    bool CanRetryRVIntiReq() const { return CanRetryReq(rvintiRetry); }
    bool CanRetryOpenadReq() const { return CanRetryReq(openAdRetry); }
    /// In seconds.
    int GetRetryInterval() const { return retryInterval; }

    void SafeCallback(AdEvent event);

    void DebugLog(std::string_view pattern, const auto&... arguments) const {
        if (debugLog && QKLog::IsAllow(QKLog::Enable_Debug)) {
            QKLog::Debug(TAG, ToString() + " " + Format(pattern, arguments...));
        }
    }

    Handle<Node> goParent;
    AdBannerPosition bannerPosition = AdBannerPosition::Bottom;
    int bannerPosX = 0;
    int bannerPosY = 0;
    int bannerSize = 50;
    bool debugLog = true;

    std::string appKey;
    std::string idBanner;
    std::string idInterstitail;
    std::string idVideo;
    std::string idRectangle;
    std::string idRVInti;
    std::string idOpen;

    // For adapters that cannot ask their network.
    bool bannerLoaded = false;
    bool interstitialLoaded = false;
    bool rectangleLoaded = false;
    bool rvintiLoaded = false;
    bool openAdLoaded = false;

    int retryInterval = 10;
    int retryTimes = 5;
    int bannerRetry = 0;
    int interstitialRetry = 0;
    int rewardVideoRetry = 0;
    int rectangleRetry = 0;
    int rvintiRetry = 0;
    int openAdRetry = 0;

    // The time stamps of the last loads.
    int bannerStamp = 0;
    int interstitialStamp = 0;
    int rewardedVideoStamp = 0;
    int retangleStamp = 0;
    int rvintiStamp = 0;
    int openAdStamp = 0;

private:
    void SetDefaultValue(Node* canvas, EventCallback callback);
    void GetPriority();
    void GetAdIds();
    void Request(bool switchedOn, int priority, AdEvent event, void (AdBase::*onRequest)());

    EventCallback eventCallback_;
};

}  // namespace QK
