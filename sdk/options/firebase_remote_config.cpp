/*
 * Supplies options from Firebase Remote Config. Init starts a chain of tasks: Start installs the
 * shipped defaults and copies them, FetchDataAsync fetches, and FetchComplete calls Activate if
 * the fetch succeeded. Activate copies the values again and sets isReady_, until which the getters
 * return empty, 0 or false. After their waits the tasks return to the main thread and check that
 * the object still exists before touching its members.
 */
#include "sdk/options/firebase_remote_config.h"

#include "platform/base/handle.h"
#include "platform/resources/resources.h"
#include "platform/tasks/waits.h"
#include "sdk/base/qk_log.h"
#include "sdk/base/timer_utils.h"
#include "sdk/options/option_string.h"
#include "sdk/startup/ad_logic_manager.h"

namespace QK {
namespace {

using standins::FetchInfo;
using standins::FetchOutcome;
using standins::RemoteConfiguration;

// Values fetched less than an hour ago are used again instead of being requested anew.
constexpr TimeSpan kCacheExpiration = TimeSpan::FromHours(1);

RemoteConfiguration& Configuration() {
    return standins::Service<RemoteConfiguration>();
}

}  // namespace

void FirebaseRemoteConfig::Init() {
    // Firebase has to be ready before this call. Otherwise no task starts, and this call does
    // nothing towards making the provider ready.
    if (!AdLogicManager::Instance()->FirebaseReady) return;
    Start();
    QKLog::Debug("FirebaseRemoteConfig Init.");
}

RemoteConfiguration::Values FirebaseRemoteConfig::LoadDefaults() {
    const std::string text = Assets().LoadText(kDefaultOptionsResource).value_or("");
    RemoteConfiguration::Values defaults;
    for (const auto& [key, value] : ParseDefaultOptions(text, "LoadDefaults ")) {
        kLog.Info("LoadDefaults init key: {0}, val: {1}", key, MaskOptions(key, value));
        // Entries without a key or a value are logged but not handed to Firebase.
        if (!key.empty() && !value.empty()) defaults.emplace(key, value);
    }
    return defaults;
}

Task<> FirebaseRemoteConfig::Start() {
    // The object may be destroyed while the task waits. The handle then tests false, and the task
    // ends without using members.
    const Handle self = this;
    co_await Configuration().SetDefaults(LoadDefaults());
    co_await SwitchToMainThread();
    if (!self) co_return;
    // This first copy puts the defaults into adConfigParams_, but GetValue holds them back until
    // Activate has finished.
    SetAdConfigParams();
    OnFetchData();
}

void FirebaseRemoteConfig::OnFetchData() {
    FetchDataAsync(kCacheExpiration);
}

Task<> FirebaseRemoteConfig::FetchDataAsync(TimeSpan fetchDataCache) {
    kLog.Debug("Fetching emoteConfig data... fetchDataCache = {0}",
               TimerUtils::FormatTime(fetchDataCache.TotalSeconds()));
    const Handle self = this;
    const FetchOutcome outcome = co_await Configuration().Fetch(fetchDataCache);
    co_await SwitchToMainThread();
    if (self) FetchComplete(outcome);
}

// The outcome of the task is merely logged, and the status of the last fetch decides what follows.
// Unless that is Success, nothing is activated here and isReady_ keeps its value, so AdConfig may
// reach its own fallback.
void FirebaseRemoteConfig::FetchComplete(FetchOutcome fetchTask) {
    switch (fetchTask) {
        case FetchOutcome::Canceled: QKLog::Debug(" Fetch canceled."); break;
        case FetchOutcome::Faulted: QKLog::Debug(" Fetch encountered an error."); break;
        case FetchOutcome::Completed: QKLog::Debug(" Fetch completed successfully!"); break;
    }
    switch (const FetchInfo info = Configuration().LastFetch(); info.status) {
        case FetchInfo::Status::Success: Activate(info.fetchTime); break;
        case FetchInfo::Status::Pending: QKLog::Debug(" Latest Fetch call still pending."); break;
        case FetchInfo::Status::Throttled: kLog.Debug(" Fetch throttled until {0}", info.throttledEndTime); break;
        case FetchInfo::Status::Error: QKLog::Debug(" Fetch failed for unknown reason"); break;
    }
}

Task<> FirebaseRemoteConfig::Activate(DateTime fetchTime) {
    const Handle self = this;
    const bool activated = co_await Configuration().Activate();
    co_await SwitchToMainThread();
    // The activation result is just logged. The copy below is made and the provider becomes ready
    // whether it is true or false.
    kLog.Debug(" Remote data loaded and ready (last fetch time {0}). , ActivateFetched = {1}", fetchTime, activated);
    if (!self) co_return;
    // Copying comes before isReady_, so that a caller who finds the provider ready also finds the
    // activated values.
    SetAdConfigParams();
    isReady_ = true;
    QKLog::Debug("FirebaseRemoteConfig Fetch Complete");
}

// Runs after the defaults are set and again after activation. A key that came with the defaults is
// logged as "Add New" the first time and as "Update" the second.
void FirebaseRemoteConfig::SetAdConfigParams() {
    const std::vector<std::string> keys = Configuration().Keys();
    if (keys.empty()) QKLog::Info("keys is null");
    for (const std::string& key : keys) {
        const std::string value = Configuration().GetString(key);
        // An empty value does not erase an earlier one, so a default survives a remote value that
        // is empty.
        if (value.empty()) continue;
        const bool isNew = adConfigParams_.insert_or_assign(key, value).second;
        kLog.Debug("FirebaseRemoteConfig {0} key: {1}, value: {2}", isNew ? "Add New" : "Update", key,
                   MaskOptions(key, value));
    }
}

std::string FirebaseRemoteConfig::GetValue(std::string_view key) const {
    const auto found = adConfigParams_.find(key);
    // Reads the copied map, whereas the typed getters below ask Firebase directly. Both give way
    // to isReady_.
    return isReady_ && found != adConfigParams_.end() ? found->second : std::string();
}

double FirebaseRemoteConfig::DoubleValue(std::string_view key) const {
    return isReady_ ? Configuration().GetDouble(key) : 0;
}

bool FirebaseRemoteConfig::BoolValue(std::string_view key) const {
    return isReady_ && Configuration().GetBool(key);
}

std::string FirebaseRemoteConfig::StringValue(std::string_view key) const {
    return isReady_ ? Configuration().GetString(key) : std::string();
}

}  // namespace QK
