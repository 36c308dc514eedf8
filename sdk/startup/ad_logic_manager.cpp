/*
 * Runs the start-up as a chain: the first call of `InitWithCmpCheck` or `Init` claims the start, a
 * routine waits for the cloud services' check, and analytics and the remote options follow
 * whatever that check says. The two ways part at the ads. With consent, they wait for
 * MESSAGE_ADCONFIG_READY and then for a consent callback; without it, for a delay. `FirebaseReady`
 * has to be set before the later steps, which choose their providers by it.
 */
#include "sdk/startup/ad_logic_manager.h"

#include "platform/host/device.h"
#include "platform/network/web_request.h"
#include "platform/standins/cloud/cloud_services.h"
#include "platform/standins/cloud/crash_reporter.h"
#include "platform/tasks/waits.h"
#include "platform/text/strings.h"
#include "sdk/ads/ad_max_m.h"
#include "sdk/ads/ad_sdk.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/firebase_analytics.h"
#include "sdk/base/utils.h"
#include "sdk/consent/ump_manager.h"
#include "sdk/options/ad_config.h"
#include "sdk/options/default_config.h"
#include "sdk/options/firebase_remote_config.h"
#include "sdk/options/vendor_remote_config.h"
#include "sdk/promotion/self_ad_wrapper.h"
#include "sdk/reminders/notification_manager.h"
#include "sdk/reminders/qk_firebase_messaging.h"
#include "sdk/startup/host_analytics.h"
#include "sdk/startup/qk_sdk_settings.h"

namespace QK {
namespace {

using standins::DependencyStatus;

constexpr std::string_view kCheckingLine = "Init...Firebase CheckAndFixDependenciesAsync...";

Task<DependencyStatus> CheckCloudServices() {
    return standins::Service<standins::CloudServices>().CheckAndFixDependencies();
}

void LogIfUnavailable(DependencyStatus status) {
    if (status == DependencyStatus::Available) return;
    kLog.Error("Could not resolve all Firebase dependencies: {0}", NameOf(status));
}

// Each switch adds its own flag, so debug and exceptions alone give Enable_Debug | Enable_Error,
// and all four off give 0.
int LogMaskOf(const QKSdkSettings& settings) {
    return (settings.isDebugLogEnable ? QKLog::Enable_Debug : 0) | (settings.isInfoLogEnable ? QKLog::Enable_Info : 0) |
           (settings.isWarringLogEnable ? QKLog::Enable_Warning : 0) |
           (settings.isExceptionLogEnable ? QKLog::Enable_Error : 0);
}

}  // namespace

REFLECT(AdLogicManager) {
    type.Base<Component>();
}

std::shared_ptr<AdBase> AdLogicManager::OnCreateAdItem(std::string_view adProvider) {
    if (adProvider == "own") return std::make_shared<SelfAdWrapper>();
    if (adProvider == "maxm") return std::make_shared<AdMaxM>();
    return nullptr;
}

void AdLogicManager::InitNotification(bool skipNtf, NotificationSettingCallback ntfSettingCallback) {
    initSkipNtf_ = skipNtf;
    if (initSkipNtf_) return;
    // An empty callback leaves the stored one in force, so one handed to `Init` earlier still
    // serves here.
    if (ntfSettingCallback) notificationSettingCallback_ = std::move(ntfSettingCallback);
    QKLog::IntegrationLog("Init...NotificationManager...");
    NotificationManager::Instance()->Init(notificationSettingCallback_);
}

void AdLogicManager::InitWithCmpCheck(Node* canvas, const NotificationSettingCallback& /*ntfSettingCallback*/,
                                      bool /*skipNtf*/, bool autoBanner, bool checkRemoteConfig) {
    InitWithCmpCheck(canvas, autoBanner, checkRemoteConfig);
}

void AdLogicManager::InitWithCmpCheck(Node* canvas, bool autoBanner, bool checkRemoteConfig) {
    // Reads and sets the flag in one step, so a second call leaves before it could add the
    // listener again or start another routine.
    if (std::exchange(inited_, true)) return;
    // The listener is in place before the routine that sets up the remote options begins, so a
    // broadcast from then on is heard.
    Broadcasts().AddListener(MsgDefine::MESSAGE_ADCONFIG_READY, *this, &AdLogicManager::OnAdConfigReady);
    InitSetting();
    QKLog::IntegrationLog("InitExceptAd...");
    canvasGo_ = canvas;
    showBannerAfterLoaded_ = autoBanner;
    checkCmpRemoteConfig_ = checkRemoteConfig;
    StartRoutine(StartServices());
}

void AdLogicManager::InitSetting() {
    QKLog::Info("InitSetting...");
    // Without the settings, the remote mode and the log types stay as they were, and the start-up
    // goes on.
    if (const QKSdkSettings* const settings = QKSdkSettings::Instance()) {
        settings->LogInfo();
        AdSdk::REMOTECONFIG_MODE() = settings->remoteConfigMode;
        QKLog::SetLogType(LogMaskOf(*settings));
    }
    StartRoutine(LoadAdMobTestDevices());
}

// Runs beside the start-up, which does not wait for it. The list stays empty until the file has
// been read, and also when the read fails or the file is empty, so an early `GetAdMobTestDevices`
// may find nothing.
Routine AdLogicManager::LoadAdMobTestDevices() {
    const HttpResponse response =
        co_await SendWebRequest({.url = Utils::UriForStreamingAssets("test_devices.txt"), .allowFile = true});
    if (!response.IsSuccess()) {
        QKLog::Debug(response.error);
    } else if (!response.body.empty()) {
        testDevices_ = Split(response.body, '\n');
    }
}

Routine AdLogicManager::StartServices() {
    QKLog::IntegrationLog(kCheckingLine);
    GetHostAnalytics().OnSdkStart();
    const DependencyStatus status = co_await CheckCloudServices();

    // Set before anything else is started, because `InitFirebaseMessage`, `InitAnalytics` and
    // `InitRemoteConfig` all read it.
    FirebaseReady = status == DependencyStatus::Available;
    GetHostAnalytics().OnCloudServicesChecked(FirebaseReady);
    LogIfUnavailable(status);
    if (FirebaseReady) {
        QKFirebaseMessaging::InitFirebaseMessage("");
        InitCrashReports();
    }
    kIntegrationLog.Info("Init...Firebase IsFirebaseRady: {0} status:{1}", FirebaseReady, NameOf(status));
    // Stands outside the condition: without the cloud services, analytics and the options are
    // still set up, with fewer providers.
    OnInitExceptAd();
}

void AdLogicManager::InitCrashReports() {
    standins::Service<standins::CrashReporter>().Configure(
        {.reportUncaughtExceptionsAsFatal = true, .collectionEnabled = true, .userId = Device().uniqueId});
    QKLog::IntegrationLog("Firebase Crashlytics initialized successfully");
}

void AdLogicManager::OnInitExceptAd() const {
    InitAnalytics();
    InitRemoteConfig();
}

void AdLogicManager::InitAnalytics() const {
    QKLog::IntegrationLog("Init...InitAnalytics...");
    AnalyticsManager::Providers providers;
    if (FirebaseReady) {
        QKLog::IntegrationLog("FirebaseAnalytics");
        providers.push_back(std::make_shared<FirebaseAnalytics>());
    }
    // Called even with an empty list, which is what it gets when the cloud services are
    // unavailable.
    AnalyticsManager::Instance()->Init(std::move(providers));
}

void AdLogicManager::InitRemoteConfig() const {
    QKLog::IntegrationLog("Init...InitRemoteConfig...");
    // These two are handed over in either case, so the options do not depend on the cloud services
    // alone; the Firebase one joins them at the end of the list.
    AdConfig::Providers providers{std::make_shared<DefaultConfig>(), std::make_shared<VendorRemoteConfig>()};
    if (FirebaseReady) providers.push_back(std::make_shared<FirebaseRemoteConfig>());
    AdConfig::Instance()->Init(std::move(providers));
}

// The ads start with whichever comes first: an earlier run's consent, or the check's outcome, whatever that is.
void AdLogicManager::OnAdConfigReady() {
    QKLog::IntegrationLog("Init...OnAdConfigReady");
    UmpManager& consent = *UmpManager::Instance();
    // Set before either check below begins, so that its call cannot be missed. The lambda holds a
    // bare `this`, hence the `WhileAlive` around it.
    consent.SetConsentInfoStartCallback(WhileAlive(*this, [this] {
        const bool canRequestAds = UmpManager::CanRequestAds();
        kIntegrationLog.Info("Init...CheckConsentInformation Start canReqAds:{0}", canRequestAds);
        if (canRequestAds) InitAdsdk();
    }));

    QKLog::IntegrationLog("Init...CheckConsentInformation Start");
    const auto onChecked = WhileAlive(*this, [this](int status) {
        kIntegrationLog.Info("Init...CheckConsentInformation {0}result:{1}",
                             checkCmpRemoteConfig_ ? "ByRemoteConfig " : "", status);
        InitAdsdk();
    });
    if (checkCmpRemoteConfig_) {
        consent.CheckConsentInformationByRemoteConfig(onChecked);
    } else {
        consent.CheckConsentInformation(onChecked);
    }
}

// Both consent callbacks and the delayed routine can end here, and the flag lets the first
// through. With consent left from an earlier run, the start callback brings the ads up and the
// later outcome changes nothing. The canvas and the banner choice must be stored by then, as they
// are handed over here.
void AdLogicManager::InitAdsdk() {
    if (std::exchange(adsInited_, true)) return;
    AdSdk& scheduler = *AdSdk::Instance();
    // Captures a handle, not `this`, as the scheduler keeps the callback: once the manager is
    // gone, it answers null.
    scheduler.SetAdBreakItemCallback([self = Handle(this)] { return self ? self->GetAdBreakItem() : nullptr; });
    scheduler.Init(canvasGo_, OnCreateAdItem, showBannerAfterLoaded_);
}

void AdLogicManager::Init(Node* canvas, float delayInitAds, NotificationSettingCallback ntfSettingCallback,
                          bool skipNtf, bool autoShowBanner) {
    // Shares its flag with `InitWithCmpCheck`, so whichever comes first settles the way of
    // starting, and the other returns without storing its arguments.
    if (std::exchange(inited_, true)) return;
    InitSetting();
    QKLog::IntegrationLog("Init...");
    canvasGo_ = canvas;
    initSkipNtf_ = skipNtf;
    if (ntfSettingCallback) notificationSettingCallback_ = std::move(ntfSettingCallback);
    StartRoutine(StartServicesWithoutConsent(delayInitAds, autoShowBanner));
}

// Unlike `StartServices`, it reports no step to the host analytics.
Routine AdLogicManager::StartServicesWithoutConsent(float delayInitAds, bool autoShowBanner) {
    QKLog::IntegrationLog(kCheckingLine);
    const DependencyStatus status = co_await CheckCloudServices();
    FirebaseReady = status == DependencyStatus::Available;
    LogIfUnavailable(status);
    kIntegrationLog.Info("Init...Firebase IsFirebaseRady:{0}", FirebaseReady);
    OnInit(delayInitAds, autoShowBanner);
}

void AdLogicManager::OnInit(float delayInitAds, bool autoShowBanner) {
    OnInitExceptAd();
    StartRoutine(InitAdSdk(delayInitAds, autoShowBanner));
}

Routine AdLogicManager::InitAdSdk(float delayInitAds, bool autoShowBanner) {
    // A negative delay counts as zero: -2 waits 0 seconds, 2.5 waits 2.5.
    co_await WaitSeconds(std::max(delayInitAds, 0.0F));
    // Has to precede `InitAdsdk`, which passes the choice on; once the ads have started, it has no
    // effect on them.
    showBannerAfterLoaded_ = autoShowBanner;
    InitAdsdk();
}

}  // namespace QK
