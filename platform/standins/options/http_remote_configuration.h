#pragma once

#include "platform/standins/fault.h"
#include "platform/standins/options/remote_configuration.h"

namespace platform::standins {

/// Fetches "remoteConfigurationUrl". It keeps nothing from one run to the next.
class HttpRemoteConfiguration final : public RemoteConfiguration {
public:
    /// Of fetches.
    Fault fault = Fault::None;
    /// Fetches are refused until this local time.
    DateTime throttledUntil;

    Task<> SetDefaults(Values defaults) override;
    Task<FetchOutcome> Fetch(TimeSpan cacheExpiration) override;
    FetchInfo LastFetch() const override { return lastFetch_; }
    Task<bool> Activate() override;

    std::vector<std::string> Keys() const override;
    std::string GetString(std::string_view key) const override;
    double GetDouble(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;

private:
    Values defaults_;
    Values fetched_;
    Values active_;
    FetchInfo lastFetch_;
};

}  // namespace platform::standins
