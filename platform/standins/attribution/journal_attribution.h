#pragma once

#include "platform/standins/attribution/attribution_service.h"
#include "platform/standins/fault.h"
#include "platform/standins/journal.h"

namespace platform::standins {

/// Writes entries whose "kind" is "session", "event", "ad_revenue" or "push_token". Neither the app's token nor the
/// push token is written down. Every install counts as organic.
class JournalAttribution final : public AttributionService {
public:
    Journal journal{"attribution"};
    Fault fault = Fault::None;
    /// Reported when the session starts, unless empty.
    std::string deferredDeeplink;

    void Start(AttributionConfig config) override;
    void TrackEvent(std::string_view token, const Parameters& callbackParameters) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void SetPushToken(std::string_view token) override;

private:
    using Report = AttributionConfig::Report;

    /// Returns whether the entry was written.
    bool Send(Json entry, const Report& onSuccess = {}, const Report& onFailure = {});

    AttributionConfig config_;
};

}  // namespace platform::standins
