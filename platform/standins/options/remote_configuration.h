#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/standins/service.h"
#include "platform/tasks/task.h"
#include "platform/time/date_time.h"

namespace platform::standins {

/// How a fetch's own task ended.
enum class FetchOutcome { Completed, Faulted, Canceled };

struct FetchInfo {
    enum class Status { Pending, Success, Throttled, Error };

    Status status = Status::Pending;
    DateTime fetchTime;
    DateTime throttledEndTime;
};

/// A service whose fetched values lie over the app's defaults once they are activated. Its tasks end on any thread.
class RemoteConfiguration {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static RemoteConfiguration& StandIn();
    virtual ~RemoteConfiguration() = default;

    virtual Task<> SetDefaults(Values defaults) = 0;
    /// Values younger than `cacheExpiration` are not fetched again.
    virtual Task<FetchOutcome> Fetch(TimeSpan cacheExpiration) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// Answers whether anything changed.
    virtual Task<bool> Activate() = 0;

    virtual std::vector<std::string> Keys() const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual double GetDouble(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
};

}  // namespace platform::standins
