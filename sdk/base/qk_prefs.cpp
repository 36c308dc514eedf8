/*
 * Puts typed reads and writes on top of the preference store that `Prefs()` returns. A boolean
 * travels as an integer and a record as JSON text, and the saving forms write first and then call
 * `Save`. That flushes at once unless a `SaveTogether` scope is open, in which case the last scope
 * to close does it. A record that fails to parse or to be read is logged and reported as false
 * instead of throwing.
 */
#include "sdk/base/qk_prefs.h"

#include <mutex>

#include "platform/host/services.h"
#include "platform/reflection/json_text.h"
#include "platform/storage/preference_store.h"
#include "sdk/base/qk_log.h"

namespace QK::QKPrefs {
namespace {

/// How many `SaveTogether` scopes are open. Another thread's `Save` meanwhile is left to their end too, or it would
/// store half of what they write; the count and a flush go under one lock, so that no scope opens during a flush
/// that found none open.
struct HeldFlushes {
    std::mutex mutex;
    int scopes = 0;
};

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    return Prefs().GetInt(key, defaultValue);
}

void SetInt(std::string_view key, int value) {
    Prefs().SetInt(key, value);
}

void SaveInt(std::string_view key, int value) {
    SetInt(key, value);
    Save();
}

bool GetBool(std::string_view key, bool defaultValue) {
    // The default goes in as 1 or 0 and so passes the same test as a stored value. A stored 2
    // reads as false even when the default is true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void SaveBool(std::string_view key, bool value) {
    SetBool(key, value);
    Save();
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs().GetString(key, defaultValue);
}

void SetString(std::string_view key, std::string_view value) {
    Prefs().SetString(key, value);
}

void SaveString(std::string_view key, std::string_view value) {
    SetString(key, value);
    Save();
}

void Save() {
    HeldFlushes& held = PerRun<HeldFlushes>();
    // The lock is kept during the flush, so nothing that the flush runs on this thread may call
    // `Save` or open or close a scope: the mutex is not recursive.
    const std::lock_guard lock(held.mutex);
    if (held.scopes == 0) Prefs().Flush();
}

SaveTogether::SaveTogether() {
    HeldFlushes& held = PerRun<HeldFlushes>();
    const std::lock_guard lock(held.mutex);
    ++held.scopes;
}

SaveTogether::~SaveTogether() {
    HeldFlushes& held = PerRun<HeldFlushes>();
    const std::lock_guard lock(held.mutex);
    // Two nested scopes take the count through 1, 2, 1, 0, and only the step to 0 flushes. This
    // runs during stack unwinding too, so what was written before an exception is still flushed.
    if (--held.scopes == 0) Prefs().Flush();
}

bool HasKey(std::string_view name) {
    return Prefs().HasKey(name);
}

void DeleteKey(std::string_view name) {
    Prefs().DeleteKey(name);
}

bool GetOnceFlag(std::string_view key) {
    // An absent key gives false, a stored 1 true and a stored 0 false. The default is true only
    // when the key exists, so it decides just the case of a stored value that cannot be read.
    return GetBool(key, HasKey(key));
}

bool ReadRecord(std::string_view name, const std::function<void(const Json&)>& read) {
    const std::string text = GetString(name);
    if (text.empty()) return false;
    try {
        read(ParseJson(text));
        return true;
    } catch (const std::exception& failure) {
        kLog.Warning("Load name: {0} , damaged record ignored: {1}", name, failure.what());
        return false;
    }
}

bool detail::ReadPart(std::string_view name, std::string_view part, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::exception& failure) {
        kLog.Warning("Load name: {0} , damaged part {1} ignored: {2}", name, part, failure.what());
        return false;
    }
}

void detail::SaveRecord(std::string_view name, const Json& json) {
    // Invalid UTF-8 in a string is replaced, where `dump` would otherwise throw. Null becomes
    // empty text, which is refused below.
    const std::string text = json.is_null() ? "" : json.dump(-1, ' ', false, Json::error_handler_t::replace);
    kLog.Debug("Save name: {0} , value : {1}", name, text);
    if (text.empty()) {
        kLog.Warning("Save name: {0} , ToJson error!", name);
        return;
    }
    SaveString(name, text);
}

}  // namespace QK::QKPrefs
