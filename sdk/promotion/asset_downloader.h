#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "sdk/prelude.h"

namespace QK {

/// Downloads one thing at a time, in the order of asking, and keeps files in the data folder under the MD5 of their
/// address. Calls for an address that is queued already for the same kind of answer share its transfer; a call for
/// the other kind waits for a transfer of its own, so that nobody takes a body for a path or a path for a body.
///
/// `retry` is the number of further transfers after a failure. When they fail too, no callback is called.
///
/// Files are kept within `kCacheLimit` together: one that would pass it is not taken, and is not tried again, while
/// text is never stored. Each download, its retries included, ends `kTransferLimit` after it began, however steadily
/// it trickles, so that the queue goes on; one that ends so leaves no file.
class AssetDownloader final : public Singleton<AssetDownloader> {
public:
    using TextCallback = std::function<void(const std::string&)>;

    /// A 16 MB picture, the largest taken, comes in two minutes at about 1.1 Mbit/s, a poor mobile link; a picture of
    /// a few hundred kB comes at a twentieth of that.
    static constexpr std::chrono::milliseconds kTransferLimit = std::chrono::minutes(2);
    /// Promotion pictures are a few hundred kB, so this keeps dozens of campaigns, and three even at the largest size,
    /// enough to take turns. It stays a small share of what a phone lists for a card game, where an ad cache of
    /// hundreds of MB is the first thing a player would clear, or the reason to remove the game.
    static constexpr std::uintmax_t kCacheLimit = 48U << 20U;

    static void Describe(TypeBuilder<AssetDownloader>& type);

    static bool IsAssetCached(std::string_view url);
    /// Empty when it is not cached.
    static std::string GetCachedAssetFilePath(std::string_view url);
    /// Valid UTF-8, whatever the server sent.
    static std::string DataAsText(std::string_view data);

    /// The callback gets the body as text.
    void DownloadContent(std::string url, float delay, int retry, TextCallback callback);
    /// The callback gets the file's path. A cached file is downloaded again.
    void DownloadFile(std::string url, float delay, int retry, TextCallback callback);
    /// The same: a GET never has the "100-continue" handshake that this leaves out.
    void DownloadFileDisableCache(std::string url, float delay, int retry, TextCallback callback);

    /// What the three above call: the callback gets the body as text when `isContent`, else the file's path.
    void Download(bool isContent, std::string url, float delay, int retry, bool disableCache, TextCallback callback);

    /// The key of an address is its `Md5Sum`.
    bool IsTaskExisted(std::string_view key) const;

    /// Removes every cached file but those of these addresses, and of these, the ones that do not fit in the limit
    /// when taken in this order, so that what is wanted first is kept. Call it with all that is wanted, before
    /// asking for any of it: a file in use by then would be lost. A transfer under way keeps its file.
    void KeepOnly(const std::vector<std::string>& urls);

    /// For tests, which cannot wait minutes. It applies from the next download on.
    void SetTransferLimit(std::chrono::milliseconds limit) { transferLimit_ = limit; }

private:
    struct DownloadTask {
        std::string url;
        bool isContent = false;
        /// Kept for the caller; the queue does not wait.
        float delay = 0;
        int retry = 0;
        bool disableCache = false;
        std::string hashKey;
        std::vector<TextCallback> callbacks;
        /// Set by the first transfer; the retries share what it leaves.
        std::optional<std::chrono::steady_clock::time_point> deadline;
    };

    Routine Run();
    /// For a file, no more than the cache has room for beside the file it replaces; 0 when it has none.
    std::size_t LargestBodyOf(const DownloadTask& task);
    /// Counted once, and then kept up to date, so that a long queue does not look at the folder for each file.
    std::uintmax_t CacheBytes();
    /// What the task has left of its limit; set going by the first call.
    std::chrono::milliseconds TimeLeftOf(DownloadTask& task) const;
    /// Drop the current task: it would fare no better at a retry.
    void OnNoRoom();
    void OnNoTimeLeft();
    void OnReqFinishCallback(const std::string& result);
    void OnReqErrorCallback(std::string_view error);
    DownloadTask RemoveCurrentTask();

    /// The first is being transferred.
    std::deque<DownloadTask> taskList_;
    bool isRunning_ = false;
    /// The key of the file being transferred, while one is.
    std::string transferring_;
    /// What the cache holds, once counted.
    std::optional<std::uintmax_t> cacheBytes_;
    std::chrono::milliseconds transferLimit_ = kTransferLimit;
};

}  // namespace QK
