/*
 * Runs the consent check as a coroutine and reports its outcome through callbacks and analytics
 * events. A check stores its callback, requests an update and then branches on the status: a
 * required form is loaded and shown, an obtained consent may be reset, and the other cases go
 * straight to the callback. Each path through `OnConsentInfoUpdated` and `GatherConsent` reaches
 * `SafeConsentInfoUpdateCallback` once. There is one slot for the update callback, so a second
 * check started before the first has ended replaces the callback of the first.
 */
#include "sdk/consent/ump_manager.h"

#include "platform/host/device.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/base/qk_android_utils.h"
#include "sdk/base/qk_prefs.h"
#include "sdk/options/ad_config.h"

namespace QK {
namespace {

using standins::ConsentService;
using standins::ConsentStatus;

ConsentService& Consent() {
    return standins::Service<ConsentService>();
}

std::string EventNameOf(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired: return "not_request";
        case ConsentStatus::Required: return "request";
        case ConsentStatus::Obtained: return "obtained";
        default: return "unknown";
    }
}

}  // namespace

REFLECT(UmpManager) {
    type.Base<Component>();
}

bool UmpManager::CanRequestAds() {
    return Consent().CanRequestAds();
}

int UmpManager::GetConsentStatus() {
    return static_cast<int>(Consent().Status());
}

void UmpManager::Reset() {
    Consent().Reset();
}

std::string UmpManager::GetPlatformPrefsString(std::string_view key) {
    // On iOS the values are read from the same store as the SDK's own preferences, elsewhere from
    // Android's shared preferences.
    if (Device().system == OperatingSystem::Ios) return QKPrefs::GetString(key);
    return QKAndroidUtils::GetSharedPreferencesString(key, "");
}

void UmpManager::SetConsentInfoStartCallback(ConsentInformationStartCallback callback) {
    consentInfoStartCallback_ = std::move(callback);
}

void UmpManager::SetConsentInfoEventCallback(ConsentInformationEventCallback callback) {
    consentInfoEventCallback_ = std::move(callback);
}

void UmpManager::CheckConsentInformation(ConsentInformationUpdateCallback callback) {
    consentInfoUpdateCallback_ = std::move(callback);
    ConsentInformationUpdate();
}

void UmpManager::CheckConsentInformationByRemoteConfig(ConsentInformationUpdateCallback callback) {
    // Stored before the branch, because with the option off it is called before this method
    // returns. In that case neither the start callback nor an event follows.
    consentInfoUpdateCallback_ = std::move(callback);
    if (AdConfig::Instance()->BoolValue("show_cmp", false)) {
        ConsentInformationUpdate();
    } else {
        SafeConsentInfoUpdateCallback(ConsentStatus::Unknown);
    }
}

void UmpManager::ConsentInformationUpdate() {
    QKLog::Debug("UmpManager ConsentInformationUpdate");
    // The update is under way before the start callback is told of it.
    StartRoutine(OnConsentInfoUpdated(Consent().Update(/*underAgeOfConsent=*/false)));
    if (consentInfoStartCallback_) consentInfoStartCallback_();
}

// `update` is taken by value so that the coroutine frame holds its own copy. A reference to the
// caller's temporary would dangle once the routine is suspended.
Routine UmpManager::OnConsentInfoUpdated(ConsentService::Step update) {
    const std::optional<ConsentError> error = co_await update;
    QKLog::Debug("UmpManager OnConsentInfoUpdated");
    if (error) {
        Fail("OnConsentInfoUpdated error", *error, "update_fail", ConsentStatus::Unknown);
        co_return;
    }

    const ConsentStatus status = Consent().Status();
    kLog.Debug("UmpManager OnConsentInfoUpdated consentStatus:{0}", NameOf(status));
    if (status == ConsentStatus::Required) {
        const bool hasForm = Consent().IsFormAvailable();
        kLog.Debug("UmpManager IsConsentFormAvailable:{0}", hasForm);
        if (hasForm) {
            // `GatherConsent` calls back on each of its exits, so this routine has to return here,
            // or the callback would run twice. Without a form, control falls through and reports
            // 2, required.
            co_await GatherConsent();
            co_return;
        }
    } else if (status == ConsentStatus::Obtained) {
        // `status` was read before a possible reset, so the callback still receives 3, obtained,
        // for this check.
        ResetIfNothingIsGranted();
    } else if (status == ConsentStatus::NotRequired) {
        LogEventCmpPopShow("not_request");
        LogEventCmpPopStatus(status);
    }
    SafeConsentInfoUpdateCallback(status);
}

Routine UmpManager::GatherConsent() {
    // A failure to load is logged as "update_fail", the same result as a failed update; the status
    // passed on tells them apart, 2 here and 0 there.
    if (const std::optional<ConsentError> error = co_await Consent().LoadForm()) {
        Fail("ConsentForm Load failed", *error, "update_fail", ConsentStatus::Required);
        co_return;
    }
    if (const std::optional<ConsentError> error = co_await Consent().ShowForm()) {
        Fail("ConsentForm Show Consent gathering failed error", *error, "show_fail", ConsentStatus::Required);
        co_return;
    }
    LogEventCmpPopShow("show_success");
    // Read again, since the answer given in the form can have changed the status from required.
    const ConsentStatus status = Consent().Status();
    kLog.Debug("UmpManager ConsentForm Show Consent has been gathered :{0}", NameOf(status));
    SafeConsentInfoUpdateCallback(status);
    LogEventCmpPopStatus(status);
}

// The form comes back at the next check, not in this one.
void UmpManager::ResetIfNothingIsGranted() {
    const std::string purposes = GetPlatformPrefsString(ConsentService::kPurposeConsentsKey);
    const bool canReset = AdConfig::Instance()->BoolValue("cmp_reset", false);
    kLog.Debug("UmpManager IABTCF_PurposeConsents:{0},canReset:{1}", purposes, canReset);
    // Only the first character, the consent to purpose 1, decides. "1000" keeps the consent, while
    // "0110" and an empty string lead to a reset when "cmp_reset" is on.
    if (!canReset || purposes.starts_with('1')) return;

    Reset();
    QKLog::Debug("UmpManager Reset!");
    // Goes to the analytics directly and not through `LogEvent`, so the event callback does not
    // hear of a reset.
    AnalyticsManager::Instance()->OnEvent("cmp_reset");
}

void UmpManager::Fail(std::string_view what, const ConsentError& error, std::string_view result,
                      ConsentStatus status) const {
    kLog.Error("UmpManager {0}:{1},{2}", what, error.code, error.message);
    // A failure sends "cmp_pop_show" with its result but no "cmp_pop_status", and the event goes
    // out before the callback runs.
    LogEventCmpPopShow(result);
    SafeConsentInfoUpdateCallback(status);
}

void UmpManager::SafeConsentInfoUpdateCallback(ConsentStatus consentStatus) const {
    // The callback is optional; calling an empty `std::function` would throw.
    if (consentInfoUpdateCallback_) consentInfoUpdateCallback_(static_cast<int>(consentStatus));
}

void UmpManager::LogEventCmpPopShow(std::string_view result) const {
    kLog.Debug("UmpManager LogEventCmpPopShow:{0}", result);
    LogEvent("cmp_pop_show", {{"result", std::string(result)}});
}

void UmpManager::LogEventCmpPopStatus(ConsentStatus consentStatus) const {
    kLog.Debug("UmpManager LogEventCmpPopStatus:{0}", EventNameOf(consentStatus));
    LogEvent("cmp_pop_status", {{"action", EventNameOf(consentStatus)}});
}

void UmpManager::LogEvent(std::string_view eventName, const EventValues& parameters) const {
    AnalyticsManager::Instance()->OnEvent(eventName, parameters);
    // The callback receives the same name and parameters as the analytics, after them.
    if (consentInfoEventCallback_) consentInfoEventCallback_(eventName, parameters);
}

}  // namespace QK
