/*
 * Starts the ad system and drives its requests. `Init` launches a coroutine that polls until the
 * options are ready, applies the redirect and the version check, and then builds the adapters.
 * Without mediation the requests begin at once; with it they wait until a mediation adapter
 * reports `mediation_inited`. Both paths fill `adList_`, set `isAdInited` and broadcast that the
 * adapters are ready. `StartReqAds` then walks that list, and `DelayCallback` supplies the timer
 * that adapters use for later requests.
 */
#include "sdk/ads/ad_sdk.h"

#include <algorithm>

#include "platform/host/device.h"
#include "platform/tasks/waits.h"
#include "platform/time/wall_clock.h"
#include "sdk/base/package_installed_utils.h"
#include "sdk/base/utils.h"
#include "sdk/options/ad_config.h"

namespace QK {
namespace {

constexpr double kPollSeconds = 0.2;
// At 0.2 seconds a poll, 100 polls put the error about 20 seconds after the start.
constexpr int kPollsBeforeError = 100;
constexpr double kSecondsBetweenRequests = 1;
constexpr int kRedirectAtStart = 1;

struct RunSettings {
    AdBannerPosition bannerPosition = AdBannerPosition::Bottom;
    RemoteMode remoteConfigMode = RemoteMode::VendorRemote;
};

}  // namespace

REFLECT(AdSdk) {
    type.Base<Component>();
}

AdBannerPosition& AdSdk::BANNER_POSITION() {
    return PerRun<RunSettings>().bannerPosition;
}

RemoteMode& AdSdk::REMOTECONFIG_MODE() {
    return PerRun<RunSettings>().remoteConfigMode;
}

void AdSdk::Init(Node* canvas, AdCreateAdItemCallback createAdItem, bool autoShowBanner) {
    canvasGo_ = canvas;
    createAdItemCallback_ = std::move(createAdItem);
    isAutoShowBanner_ = autoShowBanner;

    // The fields above are replaced at every call, but only the first gets past this test. The
    // flag is set before the options arrive, so a second call meanwhile starts no second
    // coroutine, and the adapters are then built on the newer canvas.
    if (std::exchange(isInited_, true)) {
        DebugLog("AdSdk Already init ads!");
        for (const auto& [provider, ad] : adList_) ad->ChangeParent(canvas);
        return;
    }
    // Gives `OnResume` a time to measure from, because pauses are not recorded until the adapters
    // are built.
    pauseDT_ = Clock().Now();
    StartRoutine(StartWhenOptionsAreReady());
}

Routine AdSdk::StartWhenOptionsAreReady() {
    const Handle<AdConfig> config = AdConfig::Instance();
    for (int poll = 1; !config->ready; ++poll) {
        co_await WaitSeconds(kPollSeconds);
        // The equality makes the error go out once, while the polling goes on without limit.
        // `ready` is tested again because the options may have arrived during the wait.
        if (poll == kPollsBeforeError && !config->ready) {
            Broadcasts().Broadcast(MsgDefine::MESSAGE_ADSDK_ERROR_EVENT, AdSdkError::fetch_remoteconfig_error);
        }
    }

    QKLog::IntegrationLog("Init...AdSdk...");
    // Comes before the version check, so the redirect also applies to a version that gets no ads.
    ForceRedirect();
    // For the skipped version no adapter is built and `isAdInited` stays false, which also keeps
    // resume ads and forced requests off.
    if (config->skip_version == Device().appVersion) {
        DebugLog("Application.version: {0}, con version: {1}", Device().appVersion, config->skip_version);
        co_return;
    }

    const bool mediated =
        config->mediation == AdConfig::MEDIATION_ADMOB || config->mediation2 == AdConfig::MEDIATION_ADMOB;
    QKLog::IntegrationLog(mediated ? "Init...AdSdk, DoInitMediationAds" : "Init...AdSdk, DoInitAds");
    if (!createAdItemCallback_) {
        QKLog::IntegrationLog("Init...AdSdk Error! createAdItem is null");
    } else if (mediated) {
        DoInitMediationAds();
    } else {
        DoInitAds();
    }
}

void AdSdk::ForceRedirect() {
    const AdConfig& config = *AdConfig::Instance();
    if (config.force_redirect != kRedirectAtStart || config.redirect_url.empty()) return;
    // The "id" parameter of the URL is taken as the package name; an app that is already installed
    // needs no redirect.
    if (PackageInstalledUtils::IsInstalled(Utils::GetUrlParameter(config.redirect_url, "id"))) return;
    Utils::OpenUrl(Utils::UnescapeUrl(config.redirect_url));
}

void AdSdk::DoInitAds() {
    for (const std::string& provider : AdConfig::Instance()->providers) {
        const std::shared_ptr<AdBase> ad = CreateAdItem(provider);
        // This path has no use for a mediation adapter, so one is left out of the list.
        if (!ad || ad->IsMediationClass()) continue;
        ad->SetBannerPosition(BANNER_POSITION());
        // `OnAdEvent` only queues, so an event raised during `Init` is handled in a later update,
        // when the list is complete.
        ad->Init(canvasGo_, OnAdEvent);
        adList_[provider] = ad;
    }
    isAdInited = true;
    Broadcasts().Broadcast(MsgDefine::MESSAGE_ADSDK_ADITEMS_READY);
    kIntegrationLog.Info("Init...AdSdk, AdItems Ready. count:{0}", adList_.size());
    StartReqAds();
}

void AdSdk::DoInitMediationAds() {
    std::vector<AdBase*> waterfall;
    std::vector<AdBase*> mediation;
    for (const std::string& provider : AdConfig::Instance()->mediation_providers) {
        const std::shared_ptr<AdBase> ad = CreateAdItem(provider);
        if (!ad) continue;
        (ad->IsMediationClass() ? mediation : waterfall).push_back(ad.get());
        ad->SetBannerPosition(BANNER_POSITION());
        adList_[provider] = ad;
    }
    // Building and initialising are separate passes: the list is filled before the first `Init`,
    // and the waterfall adapters start ahead of the mediation ones, whatever their order in the
    // options.
    for (AdBase* const ad : waterfall) {
        ad->Init(canvasGo_, OnAdEvent);
        DebugLog("DoInitMediationAds waterfall adList : {0}", ad->ToString());
    }
    for (AdBase* const ad : mediation) {
        ad->Init(canvasGo_, OnAdEvent);
        DebugLog("DoInitMediationAds mediation adList : {0}", ad->ToString());
    }
    // The requests wait for `mediation_inited`.
    isAdInited = true;
    kIntegrationLog.Info("Init...AdSdk, AdItems Ready. mediation count:{0}", mediation.size());
    Broadcasts().Broadcast(MsgDefine::MESSAGE_ADSDK_ADITEMS_READY);
}

// Needs a callback that is set, which `StartWhenOptionsAreReady` checks beforehand. The provider
// "own" also switches on self-promotion.
std::shared_ptr<AdBase> AdSdk::CreateAdItem(const std::string& provider) {
    std::shared_ptr<AdBase> ad = createAdItemCallback_(provider);
    if (ad && provider == "own") {
        ParseRecommendOpt();
        selfAdWrapper_ = std::dynamic_pointer_cast<AdSelfBase>(ad);
        showSelfAd_ = true;
    }
    return ad;
}

void AdSdk::SetAdItemActive(std::string_view provider, bool active) {
    if (const auto found = adList_.find(std::string(provider)); found != adList_.end()) {
        found->second->SetActive(active);
    }
}

void AdSdk::SetOrientation(bool isLandscape, bool hideBanner, bool forceReqAd, double delay) {
    isLandscape_ = isLandscape;
    DebugLog("SetOrientation isLandscape:{0},force:{1}hideBanner:{2}", isLandscape, forceReqAd, hideBanner);
    if (hideBanner) HideBanner();
    // A forced request before the adapters exist is dropped; start-up brings its own.
    if (forceReqAd && isAdInited) DelayCallback(delay, [this] { StartReqAds(); });
}

void AdSdk::StartReqAds() {
    StartRoutine(DoStartReqAds());
}

Routine AdSdk::DoStartReqAds() {
    // The loop keeps its place in `adList_` across the waits, so the list must not gain or lose
    // entries meanwhile. Four waits of one second per adapter make about 8 seconds for two
    // adapters.
    for (const auto& [provider, ad] : adList_) {
        ad->SetMute();
        ad->RequestBanner();
        for (const auto request :
             {&AdBase::RequestInterstitial, &AdBase::RequestVideo, &AdBase::RequestOpenAd, &AdBase::RequestRVInti}) {
            co_await WaitSeconds(kSecondsBetweenRequests);
            std::invoke(request, *ad);
        }
    }
    // From here on `ReportNoFill` broadcasts a missing ad as an error.
    isRequestAd_ = true;
}

void AdSdk::DelayCallback(double delay, Callback callback) {
    if (callback) StartRoutine(DoDelayCallback(delay, std::move(callback)));
}

Routine AdSdk::DoDelayCallback(double delay, Callback callback) {
    // A negative delay counts as zero. The callback is a by-value parameter, so the coroutine owns
    // it during the wait.
    co_await WaitSeconds(std::max(delay, 0.0));
    callback();
}

}  // namespace QK
