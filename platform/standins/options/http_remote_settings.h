/*
 * Starts its own fetch on construction and answers lookups from `values_`, which stays empty until
 * that fetch succeeds.
 */
#pragma once

#include "platform/standins/fault.h"
#include "platform/standins/options/option_document.h"
#include "platform/standins/options/remote_settings.h"

namespace platform::standins {

/// Fetches "remoteSettingsUrl" once, in the frame after its first use.
class HttpRemoteSettings final : public RemoteSettings {
public:
    Fault fault = Fault::None;

    // The task is not awaited here; `updated` is the sign that values have come.
    HttpRemoteSettings() { Fetch(); }

    int Count() const override { return static_cast<int>(values_.size()); }
    float GetFloat(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;

private:
    Task<> Fetch();

    OptionValues values_;
};

}  // namespace platform::standins
