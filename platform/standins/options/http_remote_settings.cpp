/*
 * Fills `values_` from a fetched JSON object, and answers number and flag lookups by parsing the
 * text that `GetString` finds there.
 */
#include "platform/standins/options/http_remote_settings.h"

#include "platform/text/strings.h"

namespace platform::standins {

RemoteSettings& RemoteSettings::StandIn() {
    return PerRun<HttpRemoteSettings>();
}

float HttpRemoteSettings::GetFloat(std::string_view key) const {
    return ParseFloat(GetString(key)).value_or(0);
}

bool HttpRemoteSettings::GetBool(std::string_view key) const {
    return ParseBool(GetString(key)).value_or(GetFloat(key) != 0);
}

std::string HttpRemoteSettings::GetString(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

Task<> HttpRemoteSettings::Fetch() {
    co_await WaitForAnswer(fault);
    if (fault == Fault::Fail) co_return;
    // When no object arrives, the values stay as they were and `updated` is not raised.
    if (std::optional<OptionValues> fetched = co_await FetchOptionDocument("remoteSettingsUrl")) {
        // Replaced before the event, so that its handlers already read the new values.
        values_ = std::move(*fetched);
        updated.Raise();
    }
}

}  // namespace platform::standins
