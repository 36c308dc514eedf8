#pragma once

#include <string>
#include <string_view>

#include "framework/core/scene_singleton.h"
#include "platform/standins/attribution/attribution_service.h"
#include "platform/standins/cloud/push_service.h"
#include "sdk/ads/ad_max_m.h"
#include "sdk/attribution/qk_adjust_key.h"

namespace QK {

/// Reports milestones, ad clicks and ad revenue to the attribution service.
class QKAdjust final : public Singleton<QKAdjust> {
public:
    using Parameters = standins::AttributionService::Parameters;

    static void Describe(TypeBuilder<QKAdjust>& type);

    /// Starts the service and begins to listen to the ads. Call it once.
    void Init();

    /// `eventName` is one of the tokens of `QKAdjustKey`.
    static void TrackEvent(std::string_view eventName);
    /// Sends nothing for null parameters.
    static void TrackEvent(std::string_view eventName, const Parameters* callbackParam);

    /// Lets the service notice an uninstall, by a push message that is never answered.
    static void SetPushToken(std::string_view pushToken);
    static bool IsUninstallDetectionPayload(const standins::PushData& data);

private:
    static void OnAdEvent(const AdBase& ad, AdEvent adEvent);
    static void OnAdMaxPaidEvent(const std::string& unitId, const AdInfo& adInfo);
};

}  // namespace QK
