#pragma once

#include "sdk/options/remote_config_provider.h"

namespace QK {

/// The options of the remote-settings service. It is ready once that holds any.
class VendorRemoteConfig final : public RemoteConfigProvider {
public:
    void Init() override;
    bool Ready() override;
    std::string GetValue(std::string_view key) const override { return StringValue(key); }
    RemoteMode GetMode() const override { return RemoteMode::VendorRemote; }
    double DoubleValue(std::string_view key) const override;
    bool BoolValue(std::string_view key) const override;
    std::string StringValue(std::string_view key) const override;

private:
    static void HandleRemoteSettings();

    bool inited_ = false;
    bool ready_ = false;
};

}  // namespace QK
