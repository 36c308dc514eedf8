#pragma once

#include <map>

#include "platform/standins/options/remote_configuration.h"
#include "platform/time/time_span.h"
#include "sdk/options/remote_config_provider.h"

namespace QK {

/// The options of the cloud's configuration service, over the shipped defaults. It is ready once one fetch has
/// succeeded and its values are active; a failed fetch is not repeated.
class FirebaseRemoteConfig final : public RemoteConfigProvider {
public:
    void Init() override;
    bool Ready() override { return isReady_; }
    std::string GetValue(std::string_view key) const override;
    RemoteMode GetMode() const override { return RemoteMode::Firebase; }
    double DoubleValue(std::string_view key) const override;
    bool BoolValue(std::string_view key) const override;
    std::string StringValue(std::string_view key) const override;

private:
    static standins::RemoteConfiguration::Values LoadDefaults();

    Task<> Start();
    void OnFetchData();
    Task<> FetchDataAsync(TimeSpan fetchDataCache);
    void FetchComplete(standins::FetchOutcome fetchTask);
    Task<> Activate(DateTime fetchTime);
    void SetAdConfigParams();

    std::map<std::string, std::string, std::less<>> adConfigParams_;
    bool isReady_ = false;
};

}  // namespace QK
