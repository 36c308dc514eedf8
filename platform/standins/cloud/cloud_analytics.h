/*
 * Interface for logging named events with typed parameters. Implementations must allow for calls
 * from several threads at once.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/standins/service.h"

namespace platform::standins {

struct EventParameter {
    std::string name;
    // The alternative held decides the type under which the value is logged.
    std::variant<std::string, std::int64_t, double> value;
};

class CloudAnalytics {
public:
    static CloudAnalytics& StandIn();
    virtual ~CloudAnalytics() = default;

    /// Any thread may call this.
    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;
};

}  // namespace platform::standins
