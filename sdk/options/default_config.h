#pragma once

#include <map>

#include "sdk/options/remote_config_provider.h"

namespace QK {

/// The options that ship with the app. It has no typed values, and never gets ready without its file.
class DefaultConfig final : public RemoteConfigProvider {
public:
    void Init() override;
    bool Ready() override { return ready_; }
    std::string GetValue(std::string_view key) const override;
    RemoteMode GetMode() const override { return RemoteMode::Local; }

private:
    std::map<std::string, std::string, std::less<>> defaultParams_;
    bool ready_ = false;
};

}  // namespace QK
