/*
 * Records attribution calls in a journal instead of sending them to a server. Every call ends in
 * Send, which applies the fault, writes the entry and reports the outcome before it returns. Start
 * also keeps the configuration, whose callbacks later events use.
 */
#include "platform/standins/attribution/journal_attribution.h"

namespace platform::standins {

AttributionService& AttributionService::StandIn() {
    return PerRun<JournalAttribution>();
}

// The configuration is stored first because Send is given references to the callbacks inside it. A
// session that is not written ends the start here, so neither the attribution nor the deep link is
// reported.
void JournalAttribution::Start(AttributionConfig config) {
    config_ = std::move(config);
    const bool isProduction = config_.environment == AttributionConfig::Environment::Production;
    const Json session = {{"kind", "session"}, {"environment", isProduction ? "production" : "sandbox"}};
    if (!Send(session, config_.onSessionSuccess, config_.onSessionFailure)) return;

    if (config_.onAttributionChanged) config_.onAttributionChanged({.trackerName = "Organic", .network = "Organic"});
    if (config_.onDeferredDeeplink && !deferredDeeplink.empty()) config_.onDeferredDeeplink(deferredDeeplink);
}

void JournalAttribution::TrackEvent(std::string_view token, const Parameters& callbackParameters) {
    Send({{"kind", "event"}, {"token", token}, {"parameters", callbackParameters}}, config_.onEventSuccess,
         config_.onEventFailure);
}

// Without callbacks, a refused entry is dropped with no report.
void JournalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Send({{"kind", "ad_revenue"},
          {"source", revenue.source},
          {"revenue", revenue.revenue},
          {"currency", revenue.currency},
          {"network", revenue.network},
          {"unit", revenue.unit},
          {"placement", revenue.placement}});
}

void JournalAttribution::SetPushToken(std::string_view /*token*/) {
    Send({{"kind", "push_token"}});
}

// Fail reports "refused" and Silent reports nothing, but both return false and write nothing.
// Success is reported only after the entry has been handed to the journal.
bool JournalAttribution::Send(Json entry, const Report& onSuccess, const Report& onFailure) {
    if (fault == Fault::Fail && onFailure) onFailure("refused");
    if (fault != Fault::None) return false;

    journal.Append(std::move(entry));
    if (onSuccess) onSuccess("tracked");
    return true;
}

}  // namespace platform::standins
