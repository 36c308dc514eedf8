/*
 * Connects the ad scheduler to one mediation network. Requests and shows go out through `Load` and
 * `Show`, which pair a format with its ad-unit id. The network's answers come back through one
 * listener, `OnSignal`, which sends revenue to its own topic and hands the rest to a handler per
 * format. Those handlers turn signals into `AdEvent`s and ask for the next ad, so interstitials,
 * videos and open ads are requested again after they close or fail. The listener is attached in
 * `OnInitialized`, so requests belong after that point.
 */
#include "sdk/ads/ad_max_m.h"

#include <array>

#include "platform/tasks/waits.h"
#include "sdk/ads/ad_sdk.h"
#include "sdk/base/timer_utils.h"
#include "sdk/consent/ump_manager.h"
#include "sdk/options/option_string.h"

namespace QK {
namespace {

using standins::AdFormat;
using standins::AdSignal;
using standins::BannerEdge;
using standins::MediationNetwork;

// Even a delay of zero passes through the scheduler's coroutine, so the work runs after the
// current signal handler has returned, not inside it.
constexpr int kNextFrame = 0;

// Kept per run and not per adapter, because the static `MaxInited` reads it without an instance.
struct NetworkState {
    bool isInited = false;
};

MediationNetwork& Network() {
    return standins::Service<MediationNetwork>();
}

/// Wraps a method for a caller on any thread: it runs on the main thread, if its object still lives.
template <class... Args>
auto OnMainThread(AdMaxM& adapter, void (AdMaxM::*method)(Args...)) {
    // The inner lambda captures by value, so an argument passed by reference, such as the `AdInfo`
    // of `OnSignal`, is copied before the calling thread moves on. The handle is tested when the
    // posted work runs, not when it is posted, because the adapter may go in between.
    return [adapter = Handle(&adapter), method](Args... arguments) {
        PostToMainThread([=] {
            if (adapter) std::invoke(method, *adapter, arguments...);
        });
    };
}

// The numeric value of the enum is the index, so the names must keep the order of `AdFormat`. A
// value past the end makes `at` throw.
std::string_view LogName(AdFormat format) {
    constexpr auto kNames = std::to_array<std::string_view>({"Banner", "Inti", "RewardedVideo", "Open"});
    return kNames.at(static_cast<std::size_t>(format));
}

std::string_view LogName(AdFormat format, AdSignal signal) {
    constexpr auto kNames = std::to_array<std::string_view>({"Ready", "LoadFailed", "Showed", "ShowFailed", "Click",
                                                             "Closed", "RevenuePaidEvent", "ReceivedReward", "Expanded",
                                                             "Collapsed", "ExpiredReloadedEvent"});
    // The close of a rewarded video is logged a little later by `FinishRewardedVideo`, as
    // "RewardedVideo-Closed", so the signal itself goes by another name here.
    if (format == AdFormat::Rewarded && signal == AdSignal::Hidden) return "Hidden";
    return kNames.at(static_cast<std::size_t>(signal));
}

}  // namespace

bool AdMaxM::MaxInited() {
    return PerRun<NetworkState>().isInited;
}

void AdMaxM::ShowMediationDebugger() {
    Network().ShowDebugger();
}

void AdMaxM::OnInit() {
    // Consent is passed on before `Initialize`, so it is in place when the network starts. It is
    // only ever granted here: when ads may not be requested, the network keeps the setting it had.
    if (UmpManager::CanRequestAds()) Network().SetHasUserConsent(true);
    DebugLog("HasUserConsent: {0}", Network().HasUserConsent());
    DebugLog("OnInit appKey: {0}", MaskKey(appKey));
    Network().Initialize(OnMainThread(*this, &AdMaxM::OnInitialized));
}

void AdMaxM::OnInitialized() {
    DebugLog("Initialization complete");
    // The listener goes in before the event below, because `mediation_inited` makes the scheduler
    // start its requests, and their results arrive through this listener.
    Network().SetListener(OnMainThread(*this, &AdMaxM::OnSignal));
    SafeCallback(AdEvent::mediation_inited);
    PerRun<NetworkState>().isInited = true;
}

void AdMaxM::OnRequestBanner() {
    DebugLog("Banner-Request");
    if (idBanner.empty()) {
        DebugLog("Banner-Request Error: {0}", idBanner);
        return;
    }
    // Any position other than `Top` ends up at the bottom edge.
    Network().CreateBanner(idBanner, bannerPosition == AdBannerPosition::Top ? BannerEdge::Top : BannerEdge::Bottom);
    Network().SetBannerBackground(idBanner, {0, 0, 0, 0});
}

void AdMaxM::OnRequestInterstitial() {
    Load(AdFormat::Interstitial, idInterstitail, "Inti");
}

void AdMaxM::OnRequestVideo() {
    Load(AdFormat::Rewarded, idVideo, "RewardVideo");
}

void AdMaxM::OnRequestOpenAd() {
    Load(AdFormat::AppOpen, idOpen, "Open");
}

// An empty id ends here with a log line. No signal follows, so the retries, which start from a
// failed-load signal, do not begin for that format.
void AdMaxM::Load(AdFormat format, const std::string& id, std::string_view logName) {
    DebugLog("{0}-Request", logName);
    if (id.empty()) {
        DebugLog("{0}-Request Error: id is empty!", logName);
        return;
    }
    Network().Load(format, id);
}

// Full-screen readiness is asked of the network at each call, unlike the banner's, which is
// remembered in `bannerLoaded`.
bool AdMaxM::IsInterstitalLoaded() const {
    return Network().IsReady(AdFormat::Interstitial, idInterstitail);
}

bool AdMaxM::IsVideoLoaded() const {
    return Network().IsReady(AdFormat::Rewarded, idVideo);
}

bool AdMaxM::IsOpenAdLoaded() const {
    return Network().IsReady(AdFormat::AppOpen, idOpen);
}

void AdMaxM::ShowBanner() {
    Network().ShowBanner(idBanner);
}

void AdMaxM::HideBanner() {
    Network().HideBanner(idBanner);
}

void AdMaxM::ShowInterstitial() {
    Show(AdFormat::Interstitial, idInterstitail);
}

void AdMaxM::ShowRewardedVideo() {
    Show(AdFormat::Rewarded, idVideo);
}

void AdMaxM::ShowOpenAd() {
    Show(AdFormat::AppOpen, idOpen);
}

void AdMaxM::Show(AdFormat format, const std::string& id) {
    // The ad that was picked may have gone during the scheduler's delay.
    if (Network().IsReady(format, id)) {
        Network().Show(format, id);
    } else {
        // Takes the same path as a failure reported by the network. For an interstitial that went
        // during the delay, this sends `interstitial_show_failed`, on which the scheduler runs the
        // caller's close callback, and then requests a new one.
        OnSignal(format, AdSignal::DisplayFailed, {});
    }
}

void AdMaxM::SetMute() {
    Network().SetMuted(true);
}

// Goes through the base class's request method instead of straight to `Load`. The lambda holds a
// raw `this`, hence the `WhileAlive` wrapper: the adapter may be gone when the delay ends.
void AdMaxM::RequestAfter(int seconds, void (AdBase::*request)()) {
    AdSdk::Instance()->DelayCallback(seconds, WhileAlive(*this, [this, request] { (this->*request)(); }));
}

void AdMaxM::OnSignal(AdFormat format, AdSignal signal, const AdInfo& info) {
    DebugLog("{0}-{1}", LogName(format), LogName(format, signal));
    // Revenue is handled alike for all formats and needs the full record, so it leaves by its own
    // topic before the switch and never becomes an `AdEvent`.
    if (signal == AdSignal::RevenuePaid) {
        Broadcasts().Broadcast(Msg_AdAdMax_OnPaidEvent, info.adUnitIdentifier, info);
        return;
    }
    switch (format) {
        case AdFormat::Banner: OnBannerSignal(signal); break;
        case AdFormat::Interstitial: OnInterstitialSignal(signal); break;
        case AdFormat::Rewarded: OnRewardedSignal(signal); break;
        case AdFormat::AppOpen: OnOpenAdSignal(signal); break;
    }
}

void AdMaxM::OnBannerSignal(AdSignal signal) {
    switch (signal) {
        case AdSignal::Loaded:
            bannerRetry = 0;
            // Must be true before `banner_loaded` reaches the scheduler, whose `PickBanner` passes
            // over adapters without a loaded banner. The scheduler then calls `ShowBanner` if its
            // rules allow, which brings back the banner hidden below.
            bannerLoaded = true;
            HideBanner();  // Whether it shows is the scheduler's decision.
            SafeCallback(AdEvent::banner_loaded);
            break;
        case AdSignal::LoadFailed: OnBannerLoadFailed(); break;  // The network tries again by itself.
        case AdSignal::Clicked: SafeCallback(AdEvent::banner_click); break;
        default: break;
    }
}

void AdMaxM::OnInterstitialSignal(AdSignal signal) {
    switch (signal) {
        case AdSignal::Loaded:
            interstitialStamp = TimerUtils::GetTimeStamp();
            SafeCallback(AdEvent::interstitial_loaded);
            break;
        case AdSignal::LoadFailed:
            // The base class deals with the failure first, so the retry check and the interval are
            // asked for afterwards. When no retry is allowed, nothing more is scheduled from here.
            OnIntiLoadFailed();
            if (CanRetryIntiReq()) RequestAfter(GetRetryInterval(), &AdBase::RequestInterstitial);
            break;
        case AdSignal::Displayed: SafeCallback(AdEvent::interstitial_opened); break;
        case AdSignal::Clicked: SafeCallback(AdEvent::interstitial_click); break;
        case AdSignal::DisplayFailed:
            SafeCallback(AdEvent::interstitial_show_failed);
            RequestAfter(kNextFrame, &AdBase::RequestInterstitial);
            break;
        case AdSignal::Hidden:
            SafeCallback(AdEvent::interstitial_closed);
            // A closed interstitial is used up, so its replacement is requested straight away,
            // without the retry check that applies to failed loads.
            RequestAfter(kNextFrame, &AdBase::RequestInterstitial);
            break;
        default: break;
    }
}

void AdMaxM::OnRewardedSignal(AdSignal signal) {
    switch (signal) {
        case AdSignal::Loaded:
            rewardedVideoStamp = TimerUtils::GetTimeStamp();
            SafeCallback(AdEvent::rewardvideo_loaded);
            break;
        case AdSignal::LoadFailed:
            OnRewardVideoFailed();
            if (CanRetryVideoReq()) RequestAfter(GetRetryInterval(), &AdBase::RequestVideo);
            break;
        case AdSignal::Displayed: SafeCallback(AdEvent::rewardvideo_opened); break;
        case AdSignal::Clicked: SafeCallback(AdEvent::rewardvideo_click); break;
        case AdSignal::DisplayFailed:
            SafeCallback(AdEvent::rewardvideo_show_failed);
            RequestAfter(kNextFrame, &AdBase::RequestVideo);
            break;
        // Only noted here. The event waits for the close, so the game is not rewarded while the
        // video is still on screen.
        case AdSignal::RewardReceived: getReward_ = true; break;
        case AdSignal::Hidden:
            // A network may report the reward just after the video has gone.
            AdSdk::Instance()->DelayCallback(kNextFrame, WhileAlive(*this, [this] { FinishRewardedVideo(); }));
            break;
        default: break;
    }
}

void AdMaxM::FinishRewardedVideo() {
    // Reading and clearing in one step keeps the reward from leaking into the next video.
    // `rewardvideo_finished` must go out before `rewardvideo_closed`: the scheduler answers the
    // caller with true on the first and with false on the second, if the callback is still
    // waiting.
    if (std::exchange(getReward_, false)) SafeCallback(AdEvent::rewardvideo_finished);
    DebugLog("RewardedVideo-Closed");
    SafeCallback(AdEvent::rewardvideo_closed);
    // Called directly, since this method already runs a frame after the signal.
    RequestVideo();
}

// Follows the interstitial pattern: a failed load is retried after the interval if allowed, while
// a close or a failed show leads to a new request on the next frame.
void AdMaxM::OnOpenAdSignal(AdSignal signal) {
    switch (signal) {
        case AdSignal::Loaded:
            openAdStamp = TimerUtils::GetTimeStamp();
            SafeCallback(AdEvent::openad_loaded);
            break;
        case AdSignal::LoadFailed:
            OnOpenAdFailed();
            if (CanRetryOpenadReq()) RequestAfter(GetRetryInterval(), &AdBase::RequestOpenAd);
            break;
        case AdSignal::Displayed: SafeCallback(AdEvent::openad_show_success); break;
        case AdSignal::Clicked: SafeCallback(AdEvent::openad_click); break;
        case AdSignal::DisplayFailed:
            SafeCallback(AdEvent::openad_show_failed);
            RequestAfter(kNextFrame, &AdBase::RequestOpenAd);
            break;
        case AdSignal::Hidden:
            SafeCallback(AdEvent::openad_closed);
            RequestAfter(kNextFrame, &AdBase::RequestOpenAd);
            break;
        default: break;
    }
}

}  // namespace QK
