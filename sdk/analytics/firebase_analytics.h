#pragma once

#include <vector>

#include "platform/standins/cloud/cloud_analytics.h"
#include "sdk/analytics/analytics_abstract.h"

namespace QK {

/// The provider of the cloud's analytics service. That takes no colon in a name, so such events are dropped.
class FirebaseAnalytics final : public AnalyticsAbstract {
public:
    void Init() override;
    Mode GetMode() const override { return Mode::Firebase; }

    void OnEvent(std::string_view eventName) override;
    void OnEvent(std::string_view eventName, float value) override;
    void OnEvent(std::string_view eventName, const EventValues& values) override;
    void OnAdEvent(std::string_view adForm, std::string_view adAction, std::string_view adType) override;
    void OnRecommendEvent(std::string_view eventName, std::string_view value) override;
    void OnBusinessEvent(std::string_view itemId, std::string_view currency, int amount, double price,
                         std::string_view receipt) override;

private:
    void Log(std::string_view name, const std::vector<standins::EventParameter>& parameters) const;
};

}  // namespace QK
