#pragma once

#include <string>
#include <string_view>

/// The preference store with a lazy flush. A change shows at once; unless `immediatelySave`, it reaches the disk from
/// the application loop, which flushes at most once in ten seconds. For the main thread only.
namespace KDX::LocalDataUtils {

void SetString(std::string_view key, std::string_view value, bool immediatelySave);
void SetInt(std::string_view key, int value, bool immediatelySave);
void SetFloat(std::string_view key, float value, bool immediatelySave);
void RemoveKey(std::string_view key, bool immediatelySave);
/// Every key of the store, not only the framework's. Flushes at once.
void RemoveAll();

/// A missing key reads as empty or zero.
std::string GetString(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);

/// Flushes when that is due. Runs in every application loop.
void LoopCheckSave();

}  // namespace KDX::LocalDataUtils
