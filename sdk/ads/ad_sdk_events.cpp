/*
 * Brings adapter events from any thread to the scheduler's update and acts on them there.
 * `OnAdEvent` queues an event, `OnUpdate` drains the queue, and `FireEvent` broadcasts the event
 * before it answers waiting callbacks, allows resume ads again or refreshes the banner. For the
 * banner, `isShowBanner_` records that one is wanted and `currentBanner_` which adapter shows it.
 */
#include <mutex>

#include "platform/base/console.h"
#include "sdk/ads/ad_sdk.h"
#include "sdk/base/enum_name.h"
#include "sdk/options/ad_config.h"

namespace QK {
namespace {

/// Carries actions from any thread to the scheduler's update.
class AdEventsQueue {
public:
    void Push(Callback action) {
        const std::scoped_lock lock(mutex_);
        actions_.push_back(std::move(action));
    }

    std::vector<Callback> TakeAll() {
        const std::scoped_lock lock(mutex_);
        // The whole list is swapped out under the lock and run outside it. An action may therefore
        // push another without a deadlock, and that one waits for the next update.
        return std::exchange(actions_, {});
    }

private:
    std::mutex mutex_;
    std::vector<Callback> actions_;
};

}  // namespace

void AdSdk::ExecuteInUpdate(Callback action) {
    PerRun<AdEventsQueue>().Push(std::move(action));
}

void AdSdk::OnAdEvent(AdBase* ad, AdEvent event) {
    // Holds a handle, not the raw pointer, because the adapter may be gone by the next update;
    // `FireEvent` tests for that.
    ExecuteInUpdate([ad = Handle(ad), event] { Instance()->FireEvent(ad, event); });
}

void AdSdk::OnUpdate() {
    // Each action runs guarded, so that one failure does not cost the others their turn.
    for (const Callback& action : PerRun<AdEventsQueue>().TakeAll()) console::RunGuarded(action);
}

void AdSdk::OnAppPause(bool paused) {
    if (!isAdInited) return;
    paused ? OnPause() : OnResume();
    for (const auto& [provider, ad] : adList_) ad->OnPause(paused);
}

void AdSdk::FireEvent(AdBase* ad, AdEvent event) {
    if (!ad) {
        DebugLog("FireEvent Error ad is null!");
        return;
    }
    DebugLog("FireEvent:{0},event:{1}", ad->ToString(), NameOf(event));
    Broadcasts().Broadcast(MsgDefine::MESSAGE_ADSDK_EVENT, *ad, event);

    switch (event) {
        case AdEvent::banner_loaded: AutoShowBanner(); break;
        case AdEvent::interstitial_closed:
        // A failed show counts as a close for the caller, so game flow that waits for the callback
        // goes on in both cases.
        case AdEvent::interstitial_show_failed: RunOnce(interstitialCloseCallback_); [[fallthrough]];
        case AdEvent::rvinterstitial_closed:
            AutoShowBanner();
            SetShowResumeAdState(true);
            break;
        case AdEvent::rewardvideo_finished: OnRewardedVideoFinished(); break;
        case AdEvent::rewardvideo_show_failed:
        case AdEvent::rewardvideo_closed:
            // After an earned reward the callback has already been told true and is used up, so
            // the false here reaches only a caller whose video failed or was closed early.
            RunOnce(rewardedVideoCallback_, false);
            SetShowResumeAdState(true);
            break;
        case AdEvent::openad_closed:
        case AdEvent::openad_show_failed: SetShowResumeAdState(true); break;
        case AdEvent::rvinterstitial_show_failed:
            OnRewardInterstitialCallback(false);
            SetShowResumeAdState(true);
            break;
        case AdEvent::rvinterstitial_finished: OnRewardInterstitialCallback(true); break;
        case AdEvent::mediation_inited:
            // Only the first mediation adapter to report starts the cycle; a second one finds the
            // flag set.
            if (ad->IsMediationClass() && !std::exchange(isMediationInited_, true)) StartReqAds();
            break;
        default: break;
    }
}

void AdSdk::OnRewardedVideoFinished() {
    // A video started without a callback, as `OnResume` does, announces its reward by broadcast
    // instead.
    if (rewardedVideoCallback_) {
        RunOnce(rewardedVideoCallback_, true);
    } else {
        Broadcasts().Broadcast(MsgDefine::MESSAGE_REWARDED_VIDEO_COMPLETE);
    }
    AutoShowBanner();
}

void AdSdk::HideBanner() {
    isShowBanner_ = false;
    DoHideBanner();
}

void AdSdk::AutoShowBanner() {
    if (isAutoShowBanner_ || isShowBanner_) DoShowBanner();
}

bool AdSdk::CanShowBanner() const {
    const bool allowed = !checkShowBannerCallback || checkShowBannerCallback();
    DebugLog("CanShowBanner : {0}", allowed);
    return allowed;
}

AdBase* AdSdk::PickBanner() const {
    AdBase* best = nullptr;
    for (const auto& [provider, ad] : adList_) {
        if (!ad->IsBannerLoaded()) continue;
        DebugLog(" ad = {0}, IsBannerLoaded = {1}, priority = {2}", provider, true, ad->priorityBanner);
        // Starting from 0 means that a priority of 0 or less never wins, and the strict comparison
        // leaves a tie to the earlier adapter: of 3, 5 and 5, the first 5 is taken.
        if (ad->priorityBanner > (best ? best->priorityBanner : 0)) best = ad.get();
    }
    return best;
}

void AdSdk::DoShowBanner() {
    if (!MayShowUnasked(AdConfig::Instance()->showBanner) || !CanShowBanner()) return;
    AdBase* const ad = PickBanner();
    if (!ad) return;

    // Only a change of adapter hides the old banner; the same adapter is simply shown again.
    if (currentBanner_ && currentBanner_ != ad) {
        DebugLog("Hide Current banner : {0}", currentBanner_->ToString());
        DoHideBanner();
    }
    DebugLog("Refresh banner!");
    currentBanner_ = ad;
    ad->ShowBanner();
    isShowBanner_ = true;
    SafeShowBannerStateCallback();
    Broadcasts().Broadcast(MsgDefine::MESSAGE_ADSDK_EVENT, *ad, AdEvent::banner_show);
}

void AdSdk::DoHideBanner() {
    if (bannerStateCallback) bannerStateCallback(false);
    // The pointer is cleared before the adapter is told to hide, and with no current banner
    // nothing is hidden.
    if (AdBase* const ad = std::exchange(currentBanner_, nullptr)) ad->HideBanner();
}

void AdSdk::SafeShowBannerStateCallback() const {
    if (bannerStateCallback) bannerStateCallback(currentBanner_ && currentBanner_->IsBannerLoaded());
}

void AdSdk::SetMute() {
    for (const auto& [provider, ad] : adList_) ad->SetMute();
}

}  // namespace QK
