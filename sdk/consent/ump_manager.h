#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/core/scene_singleton.h"
#include "platform/standins/consent/consent_service.h"
#include "sdk/analytics/analytics_abstract.h"

namespace QK {

/// The consent check that comes before the ads. It shows the form where one is required, and always calls back.
/// Statuses travel as numbers: 0 not known, 1 not required, 2 required, 3 obtained.
class UmpManager final : public Singleton<UmpManager> {
public:
    using ConsentInformationUpdateCallback = std::function<void(int consentStatus)>;
    using ConsentInformationStartCallback = std::function<void()>;
    using ConsentInformationEventCallback = std::function<void(std::string_view eventName, const EventValues&)>;

    static void Describe(TypeBuilder<UmpManager>& type);

    static bool CanRequestAds();
    static int GetConsentStatus();
    static void Reset();
    /// A value that the consent service has left for other libraries.
    static std::string GetPlatformPrefsString(std::string_view key);

    void CheckConsentInformation(ConsentInformationUpdateCallback callback);
    /// The same if the option "show_cmp" is on; otherwise it calls back at once, with 0.
    void CheckConsentInformationByRemoteConfig(ConsentInformationUpdateCallback callback);

    /// Called as soon as the check has begun, when an answer of an earlier run may already allow ads.
    void SetConsentInfoStartCallback(ConsentInformationStartCallback callback);
    /// Called with the events "cmp_pop_show" and "cmp_pop_status".
    void SetConsentInfoEventCallback(ConsentInformationEventCallback callback);

private:
    using ConsentError = standins::ConsentError;
    using ConsentStatus = standins::ConsentStatus;

    void ConsentInformationUpdate();
    Routine OnConsentInfoUpdated(standins::ConsentService::Step update);
    Routine GatherConsent();
    static void ResetIfNothingIsGranted();
    void Fail(std::string_view what, const ConsentError& error, std::string_view result, ConsentStatus status) const;
    void SafeConsentInfoUpdateCallback(ConsentStatus consentStatus) const;

    void LogEventCmpPopShow(std::string_view result) const;
    void LogEventCmpPopStatus(ConsentStatus consentStatus) const;
    void LogEvent(std::string_view eventName, const EventValues& parameters) const;

    ConsentInformationUpdateCallback consentInfoUpdateCallback_;
    ConsentInformationStartCallback consentInfoStartCallback_;
    ConsentInformationEventCallback consentInfoEventCallback_;
};

}  // namespace QK
