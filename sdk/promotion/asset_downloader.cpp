#include "sdk/promotion/asset_downloader.h"

#include <algorithm>

#include "platform/base/console.h"
#include "platform/network/web_request.h"
#include "platform/text/utf8.h"
#include "sdk/base/ad_utils.h"
#include "sdk/base/qk_log.h"
#include "sdk/promotion/download_cache.h"

namespace QK {
namespace {

constexpr std::size_t kLargestDownload = 16U << 20U;

std::filesystem::path CacheFileOf(std::string_view url) {
    return DownloadCache::FileOf(AdUtils::Md5Sum(url));
}

}  // namespace

REFLECT(AssetDownloader) {
    type.Base<Component>();
}

bool AssetDownloader::IsAssetCached(std::string_view url) {
    return DownloadCache::Holds(AdUtils::Md5Sum(url));
}

std::string AssetDownloader::GetCachedAssetFilePath(std::string_view url) {
    return IsAssetCached(url) ? CacheFileOf(url).string() : std::string();
}

std::string AssetDownloader::DataAsText(std::string_view data) {
    return RepairUtf8(data);
}

void AssetDownloader::DownloadContent(std::string url, float delay, int retry, TextCallback callback) {
    Download(true, std::move(url), delay, retry, false, std::move(callback));
}

void AssetDownloader::DownloadFile(std::string url, float delay, int retry, TextCallback callback) {
    Download(false, std::move(url), delay, retry, false, std::move(callback));
}

void AssetDownloader::DownloadFileDisableCache(std::string url, float delay, int retry, TextCallback callback) {
    Download(false, std::move(url), delay, retry, true, std::move(callback));
}

bool AssetDownloader::IsTaskExisted(std::string_view key) const {
    return std::ranges::find(taskList_, key, &DownloadTask::hashKey) != taskList_.end();
}

void AssetDownloader::Download(bool isContent, std::string url, float delay, int retry, bool disableCache,
                               TextCallback callback) {
    std::string key = AdUtils::Md5Sum(url);
    if (const auto queued = std::ranges::find_if(
            taskList_, [&](const DownloadTask& task) { return task.hashKey == key && task.isContent == isContent; });
        queued != taskList_.end()) {
        queued->callbacks.push_back(std::move(callback));
        kLog.Debug("AssetDownloader Task already existed, url: {0}", url);
        return;
    }
    taskList_.push_back({.url = std::move(url),
                         .isContent = isContent,
                         .delay = delay,
                         .retry = retry,
                         .disableCache = disableCache,
                         .hashKey = std::move(key)});
    taskList_.back().callbacks.push_back(std::move(callback));
    if (!isRunning_) StartRoutine(Run());
}

void AssetDownloader::KeepOnly(const std::vector<std::string>& urls) {
    std::vector<std::string> keys;
    keys.reserve(urls.size());
    for (const std::string& url : urls) keys.push_back(AdUtils::Md5Sum(url));
    if (const DownloadCache::Removed removed = DownloadCache::KeepOnly(keys, kCacheLimit, transferring_);
        removed.files > 0) {
        kLog.Info("AssetDownloader removed {0} files, {1} bytes", removed.files, removed.bytes);
    }
    cacheBytes_.reset();
}

Routine AssetDownloader::Run() {
    isRunning_ = true;
    while (!taskList_.empty()) {
        DownloadTask& task = taskList_.front();
        const std::chrono::milliseconds timeLeft = TimeLeftOf(task);
        const std::size_t largestBody = LargestBodyOf(task);
        // A file that does not fit now would not fit at a retry either.
        const bool isCramped = largestBody < kLargestDownload;
        if (timeLeft <= std::chrono::milliseconds::zero()) {
            OnNoTimeLeft();
            continue;
        }
        if (largestBody == 0) {
            OnNoRoom();
            continue;
        }

        const HttpRequest request{.url = task.url, .transferLimit = timeLeft, .largestBody = largestBody};
        const std::filesystem::path file = CacheFileOf(task.url);
        const std::uintmax_t formerSize = task.isContent ? 0 : DownloadCache::SizeOf(task.hashKey);
        transferring_ = task.isContent ? std::string() : task.hashKey;
        const Task<HttpResponse> transfer =
            task.isContent ? SendWebRequest(request) : platform::DownloadFile(request, file);
        const HttpResponse response = co_await transfer;
        transferring_.clear();
        // Unless `KeepOnly` has left the count to be made again meanwhile.
        if (cacheBytes_ && !task.isContent && response.IsSuccess()) {
            *cacheBytes_ -= std::min(*cacheBytes_, formerSize);
            *cacheBytes_ += DownloadCache::SizeOf(task.hashKey);
        }

        if (response.IsSuccess()) {
            OnReqFinishCallback(task.isContent ? DataAsText(response.body) : file.string());
        } else if (isCramped && response.outcome == HttpOutcome::DataError) {
            OnNoRoom();
        } else {
            OnReqErrorCallback(response.error);
        }
    }
    isRunning_ = false;
}

std::size_t AssetDownloader::LargestBodyOf(const DownloadTask& task) {
    if (task.isContent) return kLargestDownload;
    const std::uintmax_t others = CacheBytes() - std::min(CacheBytes(), DownloadCache::SizeOf(task.hashKey));
    return others >= kCacheLimit
               ? 0
               : static_cast<std::size_t>(std::min<std::uintmax_t>(kLargestDownload, kCacheLimit - others));
}

std::uintmax_t AssetDownloader::CacheBytes() {
    if (!cacheBytes_) cacheBytes_ = DownloadCache::Bytes();
    return *cacheBytes_;
}

std::chrono::milliseconds AssetDownloader::TimeLeftOf(DownloadTask& task) const {
    const auto now = std::chrono::steady_clock::now();
    if (!task.deadline) task.deadline = now + transferLimit_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(*task.deadline - now);
}

void AssetDownloader::OnNoTimeLeft() {
    kLog.Warning("AssetDownloader: no time left for {0}", taskList_.front().url);
    RemoveCurrentTask();
}

void AssetDownloader::OnNoRoom() {
    kLog.Warning("AssetDownloader: no room in the cache for {0}", taskList_.front().url);
    RemoveCurrentTask();
}

void AssetDownloader::OnReqFinishCallback(const std::string& result) {
    const DownloadTask finished = RemoveCurrentTask();
    for (const TextCallback& callback : finished.callbacks) {
        if (callback) console::RunGuarded([&] { callback(result); });
    }
}

void AssetDownloader::OnReqErrorCallback(std::string_view error) {
    kLog.Warning("AssetDownloader: {0}", error);
    if (int& retry = taskList_.front().retry; retry > 0) {
        --retry;
    } else {
        RemoveCurrentTask();
    }
}

AssetDownloader::DownloadTask AssetDownloader::RemoveCurrentTask() {
    DownloadTask task = std::move(taskList_.front());
    taskList_.pop_front();
    return task;
}

}  // namespace QK
