#pragma once

#include <deque>
#include <functional>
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
class AssetDownloader final : public Singleton<AssetDownloader> {
public:
    using TextCallback = std::function<void(const std::string&)>;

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
    };

    Routine Run();
    void OnReqFinishCallback(const std::string& result);
    void OnReqErrorCallback(std::string_view error);
    DownloadTask RemoveCurrentTask();

    /// The first is being transferred.
    std::deque<DownloadTask> taskList_;
    bool isRunning_ = false;
};

}  // namespace QK
