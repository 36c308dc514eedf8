/*
 * Connects the ad SDK with the game's analytics, gift and banner rules. Init installs the hooks,
 * after which the SDK calls back into this code for start-up events and for leave to show a
 * banner. The banner flag is shared by ShowBanner, HideBanner and that check, while ads that were
 * shown or rewarded are counted in the analytics.
 */
#include "game/services/ads/ads_manager.h"

#include "game/engine/driver/free_gift_manager.h"
#include "game/services/analytics/rozizidev_analytics.h"
#include "game/services/player/player_manager.h"
#include "sdk/ads/ad_sdk.h"
#include "sdk/attribution/qk_adjust.h"
#include "sdk/startup/ad_logic_manager.h"
#include "sdk/startup/host_analytics.h"

namespace game::AdsManager {
namespace {

using QK::AdSdk;

struct BannerRule {
    bool canShowBanner = true;
};

class SdkSteps final : public QK::HostAnalytics {
    void OnSdkStart() override { RozizidevAnalytics::Instance()->AppStart_95(); }
    void OnCloudServicesChecked(bool available) override { RozizidevAnalytics::Instance()->AppStart_ST_95(available); }
    void OnDailyRemindersBegin() override { RozizidevAnalytics::Instance()->NT_95(); }
    void OnDailyRemindersScheduled() override { RozizidevAnalytics::Instance()->NT_OK(); }
};

bool IsVideoReadyForGift() {
    const bool isReady = AdSdk::Instance()->IsVideoReady();
    kLog.Debug("FreeGiftManager isVideoReadyCallback : {0}", isReady);
    return isReady;
}

}  // namespace

void Init(Node* adCanvas) {
    // The hooks go in before InitWithCmpCheck, so that they are in place when the SDK starts up.
    QK::SetHostAnalytics(std::make_unique<SdkSteps>());
    AdSdk::BANNER_POSITION() = QK::AdBannerPosition::Bottom;
    FreeGiftManager::Instance()->isVideoReadyCallback = IsVideoReadyForGift;
    AdSdk::Instance()->checkShowBannerCallback = CheckShowBanner;
    QK::AdLogicManager::Instance()->InitWithCmpCheck(adCanvas, /*autoBanner=*/true, /*checkRemoteConfig=*/true);
    QK::QKAdjust::Instance()->Init();
}

void ShowInterstitial() {
    const int games = PlayerManager::Instance()->PlayTime();
    // With one game or none the scheduler is not even asked. The ad is counted only if the
    // scheduler reports it as shown.
    if (games > 1 && AdSdk::Instance()->ShowSmartInterstitial(games)) RozizidevAnalytics::Instance()->AddShowAdTime();
}

void ShowRewardedVideo(std::function<void(bool earned)> callback) {
    AdSdk::Instance()->ShowRewardedVideo([callback = std::move(callback)](bool earned) {
        // A video that was broken off without a reward is not counted, but the caller still hears
        // of it. `callback` is called unchecked and must hold a function.
        if (earned) RozizidevAnalytics::Instance()->AddShowAdTime();
        callback(earned);
    });
}

bool CheckShowBanner() {
    return PerRun<BannerRule>().canShowBanner;
}

void ShowBanner() {
    // The flag changes before the SDK call, so a check made during that call already gets the new
    // answer.
    PerRun<BannerRule>().canShowBanner = true;
    AdSdk::Instance()->ShowBanner();
}

void HideBanner() {
    // The SDK consults this flag through CheckShowBanner, which is what keeps a later banner away.
    PerRun<BannerRule>().canShowBanner = false;
    AdSdk::Instance()->HideBanner();
}

}  // namespace game::AdsManager
