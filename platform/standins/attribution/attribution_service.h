/*
 * Defines what the app hands to an attribution service and what it hears back. Start takes the
 * configuration with its callbacks, and the tracking calls return nothing, so their outcome can be
 * learnt only through those reports. Ad revenue and the push token have no report of their own.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/standins/service.h"

namespace platform::standins {

/// Where the install came from. What is unknown is empty.
struct Attribution {
    std::string trackerName;
    std::string trackerToken;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
};

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    /// The text may be empty.
    using Report = std::function<void(const std::string&)>;

    std::string appToken;
    // A configuration that does not name its environment counts as sandbox, so production has to
    // be chosen explicitly.
    Environment environment = Environment::Sandbox;
    bool suppressLog = false;

    // Each may be left unset.
    Report onEventSuccess;
    // An empty std::function throws when called, so an implementation has to test each report
    // first.
    Report onEventFailure;
    Report onSessionSuccess;
    Report onSessionFailure;
    Report onDeferredDeeplink;
    std::function<void(const Attribution&)> onAttributionChanged;
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

class AttributionService {
public:
    using Parameters = std::map<std::string, std::string>;

    static AttributionService& StandIn();
    virtual ~AttributionService() = default;

    virtual void Start(AttributionConfig config) = 0;
    virtual void TrackEvent(std::string_view token, const Parameters& callbackParameters) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SetPushToken(std::string_view token) = 0;
};

}  // namespace platform::standins
