#pragma once

#include "platform/standins/cloud/cloud_analytics.h"
#include "platform/standins/fault.h"
#include "platform/standins/journal.h"

namespace platform::standins {

/// Writes each event as {"event", "parameters"}.
class JournalAnalytics final : public CloudAnalytics {
public:
    Journal journal{"analytics"};
    /// Either fault loses the events.
    Fault fault = Fault::None;

    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;
};

}  // namespace platform::standins
