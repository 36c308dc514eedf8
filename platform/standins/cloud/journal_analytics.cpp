/*
 * Turns each analytics event into one journal entry.
 */
#include "platform/standins/cloud/journal_analytics.h"

namespace platform::standins {

CloudAnalytics& CloudAnalytics::StandIn() {
    return PerRun<JournalAnalytics>();
}

void JournalAnalytics::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    if (fault != Fault::None) return;
    // An explicit object, so that an event without parameters gets {} rather than null.
    Json values = Json::object();
    for (const EventParameter& parameter : parameters) {
        // Numbers stay numbers and text stays text. When a name occurs twice, the last value wins.
        values[parameter.name] = std::visit([](const auto& value) { return Json(value); }, parameter.value);
    }
    journal.Append({{"event", name}, {"parameters", std::move(values)}});
}

}  // namespace platform::standins
