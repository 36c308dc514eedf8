#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "sdk/prelude.h"
#include "sdk/reminders/qk_notification_setting.h"

namespace QK {

class AdBase;
class QKQuitWindow;
class SelfAdQuitDialog;

/// Brings the SDK up, each step once: settings, the cloud services' check, crash reports and push messages,
/// analytics, the remote options, consent and at last the ads. It also opens the SDK's dialogs on the ad canvas.
class AdLogicManager final : public Singleton<AdLogicManager> {
public:
    using AdLogicGetAdBreakItemCallback = std::function<Node*()>;

    static void Describe(TypeBuilder<AdLogicManager>& type);

    /// The scheduler's adapter factory. Null for a provider that it does not know.
    static std::shared_ptr<AdBase> OnCreateAdItem(std::string_view adProvider);

    // Start-up (ad_logic_manager.cpp). Only the first call of any `InitWithCmpCheck` or `Init` counts.

    /// Returns at once; the steps follow over the next frames. With `checkRemoteConfig`, the option "show_cmp"
    /// decides whether consent is asked for.
    void InitWithCmpCheck(Node* canvas, bool autoBanner, bool checkRemoteConfig);
    /// The same: the reminders are `InitNotification`'s business, so their two arguments are passed over.
    void InitWithCmpCheck(Node* canvas, const NotificationSettingCallback& ntfSettingCallback, bool skipNtf,
                          bool autoBanner, bool checkRemoteConfig);
    void InitNotification(bool skipNtf, NotificationSettingCallback ntfSettingCallback);

    /// The start without consent, crash reports or push messages. The ads start `delayInitAds` seconds after the rest.
    void Init(Node* canvas, float delayInitAds = 0, NotificationSettingCallback ntfSettingCallback = {},
              bool skipNtf = false, bool autoShowBanner = true);
    void Init(Node* canvas, bool autoShowBanner) { Init(canvas, 0, {}, false, autoShowBanner); }
    void Init(Node* canvas, NotificationSettingCallback callback) { Init(canvas, 0, std::move(callback)); }
    void OnInit(float delayInitAds, bool autoShowBanner);
    void OnInitExceptAd() const;

    const std::vector<std::string>& GetAdMobTestDevices() const { return testDevices_; }

    // Dialogs (ad_logic_manager_dialogs.cpp).

    /// The scheduler's overlay factory.
    Node* GetAdBreakItem() const;
    /// Whether no float dialog is up.
    bool CanShowQuit() const;
    bool IsQuitDialogActive() const;
    /// Asks whether to leave, with a promotion when one is ready.
    void ShowQuit();
    /// Unless it has been shown before.
    void ShowGDPRDialog() const;
    /// If the option "force_redirect" asks for it.
    static void ShowUpgradeDialog(Node* canvas);
    void ShowUpgradeDialog() const { ShowUpgradeDialog(canvasGo_); }
    /// Closes every float dialog that is up, and answers whether there was one.
    bool CloseSelfAdDialog() const;

    /// Whether the cloud services have been found available.
    bool FirebaseReady = false;
    /// Makes the ad-break overlay in place of the SDK's own.
    AdLogicGetAdBreakItemCallback adBreakItemCallback;

private:
    void InitSetting();
    Routine LoadAdMobTestDevices();
    Routine StartServices();
    Routine StartServicesWithoutConsent(float delayInitAds, bool autoShowBanner);
    static void InitCrashReports();
    void InitAnalytics() const;
    void InitRemoteConfig() const;
    void OnAdConfigReady();
    Routine InitAdSdk(float delayInitAds, bool autoShowBanner);
    void InitAdsdk();

    Handle<Node> canvasGo_;
    Handle<SelfAdQuitDialog> uiQuitDialog_;
    Handle<QKQuitWindow> uiQuit_;
    NotificationSettingCallback notificationSettingCallback_;
    std::vector<std::string> testDevices_;
    bool inited_ = false;
    bool adsInited_ = false;
    bool initSkipNtf_ = false;
    bool showBannerAfterLoaded_ = false;
    bool checkCmpRemoteConfig_ = false;
};

}  // namespace QK
