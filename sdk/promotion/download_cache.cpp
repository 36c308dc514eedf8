#include "sdk/promotion/download_cache.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "platform/host/device.h"
#include "platform/host/services.h"
#include "platform/resources/files.h"
#include "sdk/prelude.h"

namespace QK::DownloadCache {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kKeyLength = 32;

struct Entry {
    std::string key;
    fs::path path;
    std::uintmax_t size = 0;
    bool isDraft = false;
};

bool IsKey(std::string_view name) {
    return name.size() == kKeyLength && name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// Regular files only: a folder or a link of such a name is not ours.
std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    std::error_code error;
    for (fs::directory_iterator item(Device().dataFolder, error), end; !error && item != end; item.increment(error)) {
        const std::string name = item->path().filename().string();
        const std::string_view key = std::string_view(name).substr(0, kKeyLength);
        const bool isDraft = IsDraftName(name, key);
        if (!IsKey(key) || (name.size() != kKeyLength && !isDraft)) continue;
        if (const std::optional<std::uintmax_t> size = RegularFileSize(item->path())) {
            entries.push_back({std::string(key), item->path(), *size, isDraft});
        }
    }
    return entries;
}

}  // namespace

std::string FileOf(std::string_view key) {
    return (Device().dataFolder / key).string();
}

std::uintmax_t Bytes() {
    std::uintmax_t bytes = 0;
    for (const Entry& entry : Entries()) bytes += entry.size;
    return bytes;
}

std::uintmax_t SizeOf(std::string_view key) {
    return RegularFileSize(FileOf(key)).value_or(0);
}

bool Holds(std::string_view key) {
    return RegularFileSize(FileOf(key)).has_value();
}

Removed KeepOnly(const std::vector<std::string>& keys, std::uintmax_t limit, std::string_view busy) {
    const std::vector<Entry> entries = Entries();
    std::map<std::string, std::uintmax_t, std::less<>> sizes;
    for (const Entry& entry : entries) {
        if (!entry.isDraft) sizes.emplace(entry.key, entry.size);
    }

    std::set<std::string, std::less<>> kept;
    std::uintmax_t used = 0;
    for (const std::string& key : keys) {
        const auto file = sizes.find(key);
        if (file == sizes.end() || kept.contains(key) || file->second > limit - used) continue;
        kept.insert(key);
        used += file->second;
    }

    Removed removed;
    for (const Entry& entry : entries) {
        if (entry.key == busy || (!entry.isDraft && kept.contains(entry.key))) continue;
        if (std::error_code error; fs::remove(entry.path, error)) {
            ++removed.files;
            removed.bytes += entry.size;
        }
    }
    return removed;
}

}  // namespace QK::DownloadCache
