#include "framework/data/storage/local_data_utils.h"

#include "framework/views/application.h"
#include "platform/storage/preference_store.h"
#include "platform/time/wall_clock.h"

namespace KDX::LocalDataUtils {
namespace {

constexpr TimeSpan kFlushInterval = TimeSpan::FromSeconds(10);

struct DeferredFlush : Core::Singleton<DeferredFlush> {
    bool isDirt = false;
    DateTime processedTime = Clock().UtcNow();
    Subscription loop = Application::Instance().OnLoopEvent.Subscribe(LoopCheckSave);
};

/// The interval counts from the first use of the store, be it a read.
PreferenceStore& Store() {
    DeferredFlush::Instance();
    return Prefs();
}

void Save(bool immediately) {
    if (immediately) {
        Prefs().Flush();
    } else {
        DeferredFlush::Instance().isDirt = true;
    }
}

}  // namespace

void SetString(std::string_view key, std::string_view value, bool immediatelySave) {
    Store().SetString(key, value);
    Save(immediatelySave);
}

void SetInt(std::string_view key, int value, bool immediatelySave) {
    Store().SetInt(key, value);
    Save(immediatelySave);
}

void SetFloat(std::string_view key, float value, bool immediatelySave) {
    Store().SetFloat(key, value);
    Save(immediatelySave);
}

void RemoveKey(std::string_view key, bool immediatelySave) {
    Store().DeleteKey(key);
    Save(immediatelySave);
}

void RemoveAll() {
    Store().DeleteAll();
    Save(true);
}

std::string GetString(std::string_view key) {
    return Store().GetString(key);
}

int GetInt(std::string_view key) {
    return Store().GetInt(key);
}

float GetFloat(std::string_view key) {
    return Store().GetFloat(key);
}

void LoopCheckSave() {
    DeferredFlush& flush = DeferredFlush::Instance();
    const DateTime now = Clock().UtcNow();
    if (!flush.isDirt || now - flush.processedTime <= kFlushInterval) return;

    flush.processedTime = now;
    flush.isDirt = !Prefs().Flush();
}

}  // namespace KDX::LocalDataUtils
