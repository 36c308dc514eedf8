/*
 * Turns the analytics calls into events with typed parameters for the cloud service. Each
 * reporting call builds its parameter list and ends in Log, the one place that decides whether the
 * event is sent or silently dropped.
 */
#include "sdk/analytics/firebase_analytics.h"

#include "platform/text/strings.h"
#include "sdk/startup/ad_logic_manager.h"

namespace QK {

using standins::EventParameter;

void FirebaseAnalytics::Init() {
    // Copies the flag once, so Init must run after FirebaseReady is set. Otherwise Log drops every
    // event.
    isReady = AdLogicManager::Instance()->FirebaseReady;
}

void FirebaseAnalytics::OnEvent(std::string_view eventName) {
    Log(eventName, {});
}

void FirebaseAnalytics::OnEvent(std::string_view eventName, float value) {
    // The number travels as a double in a parameter named like the event.
    Log(eventName, {{std::string(eventName), double{value}}});
}

void FirebaseAnalytics::OnEvent(std::string_view eventName, const EventValues& values) {
    std::vector<EventParameter> parameters;
    for (const auto& [name, value] : values) parameters.push_back({name, value});
    Log(eventName, parameters);
}

void FirebaseAnalytics::OnAdEvent(std::string_view adForm, std::string_view adAction, std::string_view adType) {
    Log(adForm, {{std::string(adAction), std::string(adType)}});
}

void FirebaseAnalytics::OnRecommendEvent(std::string_view eventName, std::string_view value) {
    Log(eventName, {{std::string(eventName), std::string(value)}});
}

void FirebaseAnalytics::OnBusinessEvent(std::string_view itemId, std::string_view currency, int amount, double price,
                                        std::string_view /*receipt*/) {
    std::vector<EventParameter> parameters;
    // An empty id or currency is left out, while amount and price are sent even when zero. The
    // receipt is not passed on.
    if (!itemId.empty()) parameters.push_back({"itemId", std::string(itemId)});
    if (!currency.empty()) parameters.push_back({"currency", std::string(currency)});
    parameters.push_back({"amount", std::int64_t{amount}});
    parameters.push_back({"price", price});
    Log("purchase", parameters);
}

void FirebaseAnalytics::Log(std::string_view name, const std::vector<EventParameter>& parameters) const {
    // The colon rule also drops the SDK's error events, whose keys start with "SdkError:".
    if (isReady && !Contains(name, ":")) standins::Service<standins::CloudAnalytics>().LogEvent(name, parameters);
}

}  // namespace QK
