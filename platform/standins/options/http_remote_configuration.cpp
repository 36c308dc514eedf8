/*
 * Serves option texts in two steps: `Fetch` brings a set into `fetched_`, and lookups see nothing
 * of it until `Activate` copies it to `active_`. They try `active_` first, then `defaults_`, and
 * numbers and flags are parsed from the text that `GetString` finds. A failed fetch changes
 * `lastFetch_` alone, so the earlier values stay in use.
 */
#include "platform/standins/options/http_remote_configuration.h"

#include "platform/standins/options/option_document.h"
#include "platform/text/strings.h"
#include "platform/time/wall_clock.h"

namespace platform::standins {

using Status = FetchInfo::Status;

RemoteConfiguration& RemoteConfiguration::StandIn() {
    return PerRun<HttpRemoteConfiguration>();
}

Task<> HttpRemoteConfiguration::SetDefaults(Values defaults) {
    co_await WaitNextFrame();
    defaults_ = std::move(defaults);
}

Task<FetchOutcome> HttpRemoteConfiguration::Fetch(TimeSpan cacheExpiration) {
    co_await WaitForAnswer(fault);
    // The age counts only after a success: a failed or throttled try overwrites `lastFetch_`, and
    // the next call goes past this test. With an expiration of 60 minutes, values 10 minutes old
    // are kept without a request.
    if (lastFetch_.status == Status::Success && Clock().Now() - lastFetch_.fetchTime < cacheExpiration) {
        co_return FetchOutcome::Completed;
    }
    if (Clock().Now() < throttledUntil) {
        lastFetch_ = {.status = Status::Throttled, .throttledEndTime = throttledUntil};
        co_return FetchOutcome::Faulted;
    }

    std::optional<Values> values;
    if (fault == Fault::None) values = co_await FetchOptionDocument("remoteConfigurationUrl");
    if (!values) {
        lastFetch_ = {.status = Status::Error};
        co_return FetchOutcome::Faulted;
    }
    fetched_ = std::move(*values);
    lastFetch_ = {.status = Status::Success, .fetchTime = Clock().Now()};
    co_return FetchOutcome::Completed;
}

Task<bool> HttpRemoteConfiguration::Activate() {
    co_await WaitNextFrame();
    // `exchange` hands back the old active values for the comparison. It copies `fetched_`, so a
    // second call with no fetch in between answers false.
    co_return std::exchange(active_, fetched_) != fetched_;
}

std::vector<std::string> HttpRemoteConfiguration::Keys() const {
    Values all = active_;
    // `insert` passes over keys already there, so a key in both maps is listed once.
    all.insert(defaults_.begin(), defaults_.end());
    std::vector<std::string> keys;
    for (const auto& [key, value] : all) keys.push_back(key);
    return keys;
}

std::string HttpRemoteConfiguration::GetString(std::string_view key) const {
    for (const Values* const values : {&active_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

double HttpRemoteConfiguration::GetDouble(std::string_view key) const {
    return ParseDouble(GetString(key)).value_or(0);
}

bool HttpRemoteConfiguration::GetBool(std::string_view key) const {
    return ParseBool(GetString(key)).value_or(GetDouble(key) != 0);
}

}  // namespace platform::standins
