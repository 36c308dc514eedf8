/*
 * Holds what the ad adapters share: it reads weights, ids and retry limits from the configuration,
 * gates requests and passes events to one callback. `Init` must come first, since it stores that
 * callback and loads the options. A public request then goes through `Request` to the adapter's
 * own hook, and the adapter reports a failed load through the matching failure method, which also
 * counts it.
 */
#include "sdk/ads/ad_base.h"

#include "sdk/options/ad_config.h"

namespace QK {

void AdBase::Init(Node* canvas, EventCallback callback) {
    SetDefaultValue(canvas, std::move(callback));
    SetActive(true);
    GetAdIds();
    // This comes last so that the adapter finds its callback, parent, weights and ids already in
    // place.
    OnInit();
}

void AdBase::SetDefaultValue(Node* canvas, EventCallback callback) {
    // The configured limits replace the defaults in the class.
    retryTimes = AdConfig::Instance()->retry_times;
    retryInterval = AdConfig::Instance()->retry_interval;
    eventCallback_ = std::move(callback);
    goParent = canvas;
    bannerRetry = interstitialRetry = rewardVideoRetry = rvintiRetry = 0;
    interstitialLoaded = rvintiLoaded = openAdLoaded = bannerLoaded = false;
}

void AdBase::SetActive(bool active) {
    DebugLog("SetActive {0}", active);
    if (active) {
        GetPriority();
    } else {
        // Zero weights make `Request` return early; loaded flags and ids stay as they are.
        priorityBanner = priorityInterstitial = priorityVideo = priorityRectangle = priorityRVInti = priorityOpen = 0;
    }
    DebugLog(
        "Priority priorityBanner:{0}, priorityInterstitial:{1}, priorityVideo:{2}, priorityRectangle:{3}, "
        "priorityRVInti:{4}, priorityOpen:{5}",
        priorityBanner, priorityInterstitial, priorityVideo, priorityRectangle, priorityRVInti, priorityOpen);
}

void AdBase::GetPriority() {
    const auto read = [this](int& priority, std::string_view group, const char* suffix) {
        // The key is the provider's name plus a suffix, so "adbase" and "_b" give "adbase_b". The
        // current weight goes in as the fallback.
        priority = AdConfig::GetOptAsInt(AdConfig::Instance()->GetOpts(group), ToString() + suffix, priority);
    };
    read(priorityBanner, "banner_opts", "_b");
    read(priorityInterstitial, "full_opts", "_f");
    read(priorityVideo, "video_opts", "_v");
    read(priorityRectangle, "rect_opts", "_r");
    read(priorityRVInti, "rfull_opts", "_rf");
    read(priorityOpen, "openad_opts", "_open");
}

void AdBase::GetAdIds() {
    const OptionMap ids = AdConfig::Instance()->GetOpts(ToString() + "_ids");
    if (ids.empty()) {
        DebugLog("GetAdIds get ad ids failed.");
        // The ids and the app key keep their earlier values here.
        return;
    }
    const auto read = [&](std::string& id, const char* suffix) {
        id = AdConfig::GetOptAsString(ids, ToString() + suffix, id);
    };
    read(idBanner, "_b");
    read(idInterstitail, "_f");
    read(idVideo, "_v");
    read(idRectangle, "_r");
    read(idRVInti, "_rf");
    read(idOpen, "_open");
    // Unlike the ids, the app key falls back to empty and not to its earlier value.
    appKey = AdConfig::GetOptAsString(ids, "app_key", "");
    // The ids are logged in full, the app key only through `MaskKey`.
    QKLog::Channel(TAG).Info(
        "{0} AdIds idBanner:{1},idInterstitail:{2},idVideo:{3},idRectangle:{4},idRVInti:{5},idOpen:{6},appKey:{7}",
        ToString(), idBanner, idInterstitail, idVideo, idRectangle, idRVInti, idOpen, MaskKey(appKey));
}

void AdBase::PresetBannerPosition(int x, int y) {
    bannerPosX = x;
    bannerPosY = y;
}

void AdBase::RequestBanner() {
    Request(AdConfig::Instance()->showBanner, priorityBanner, AdEvent::banner_request, &AdBase::OnRequestBanner);
}

void AdBase::RequestRectangle() {
    Request(AdConfig::Instance()->showRectangle, priorityRectangle, AdEvent::rectangle_request,
            &AdBase::OnRequestRectangle);
}

void AdBase::RequestInterstitial() {
    Request(AdConfig::Instance()->showInterstitial, priorityInterstitial, AdEvent::interstitial_request,
            &AdBase::OnRequestInterstitial);
}

void AdBase::RequestVideo() {
    Request(AdConfig::Instance()->showRewardedVideo, priorityVideo, AdEvent::rewardvideo_request,
            &AdBase::OnRequestVideo);
}

void AdBase::RequestRVInti() {
    Request(AdConfig::Instance()->showRVInti, priorityRVInti, AdEvent::rvinterstitial_request,
            &AdBase::OnRequestRVInti);
}

void AdBase::RequestOpenAd() {
    Request(AdConfig::Instance()->showOpenAd, priorityOpen, AdEvent::openad_request, &AdBase::OnRequestOpenAd);
}

void AdBase::Request(bool switchedOn, int priority, AdEvent event, void (AdBase::*onRequest)()) {
    // A negative weight counts as off, just like 0.
    if (!switchedOn || priority <= 0) return;
    // The request event goes out before the hook runs, so a result that the hook reports at once
    // still follows its request.
    SafeCallback(event);
    (this->*onRequest)();
}

void AdBase::OnBannerLoadFailed() {
    // The flag is cleared before the callback, so code run by the listener no longer sees the
    // banner as loaded.
    bannerLoaded = false;
    SafeCallback(AdEvent::banner_failed);
    // The count rises after the callback: during the first failure's event it is still 0, and
    // `CanRetryBannerReq` judges by that.
    ++bannerRetry;
}

void AdBase::OnIntiLoadFailed() {
    interstitialLoaded = false;
    SafeCallback(AdEvent::interstitial_failed);
    ++interstitialRetry;
}

void AdBase::OnRewardVideoFailed() {
    SafeCallback(AdEvent::rewardvideo_failed);
    ++rewardVideoRetry;
}

void AdBase::OnRVIntiFailed() {
    SafeCallback(AdEvent::rvinterstitial_failed);
    ++rvintiRetry;
}

void AdBase::OnOpenAdFailed() {
    SafeCallback(AdEvent::openad_failed);
    ++openAdRetry;
}

void AdBase::SafeCallback(AdEvent event) {
    // Calling an empty `std::function` would throw. The listener runs on the thread of whoever
    // reports the event.
    if (eventCallback_) eventCallback_(this, event);
}

}  // namespace QK
