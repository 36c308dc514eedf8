/*
 * Turns a campaign file entry into a picture asset and gets its file from the cache or by
 * download. A cached file is ready before FetchPicture returns, while a download ends later in the
 * callback; both go through UseFile.
 */
#include "sdk/promotion/self_ad_asset.h"

#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "sdk/promotion/asset_downloader.h"

namespace QK {
namespace {

constexpr int kDefaultPriority = 1;
constexpr int kRetries = 1;

}  // namespace

std::shared_ptr<SelfAdAsset> SelfAdAsset::FromEntry(std::string_view folderUrl, std::string_view entry) {
    std::vector<std::string> parts = Split(entry, ',');
    // Pads or cuts the entry to three parts, so the indexing below stays in range. "a.png" gets
    // priority 1 and an empty id.
    parts.resize(3);
    return std::make_shared<SelfAdAsset>(std::string(folderUrl) + parts[0],
                                         ParseInt(parts[1]).value_or(kDefaultPriority), parts[2]);
}

SelfAdAsset::SelfAdAsset(std::string url, int priority, std::string id)
    : id(std::move(id)), assetUrl(std::move(url)), priority(priority) {}

void SelfAdAsset::FetchPicture() {
    if (isLoaded) return;
    if (AssetDownloader::IsAssetCached(assetUrl)) {
        UseFile(AssetDownloader::GetCachedAssetFilePath(assetUrl));
        return;
    }
    AssetDownloader::Instance()->DownloadFile(assetUrl, 0, kRetries, WhileAlive(*this, [this](const std::string& path) {
                                                  UseFile(path);
                                                  Broadcasts().Broadcast(AD_ASSET_DOWNLOAD_COMPLETED, *this);
                                              }));
}

void SelfAdAsset::UseFile(std::string path) {
    // The remote address is lost here, so FetchPicture has to stop early once isLoaded is set.
    assetUrl = std::move(path);
    isLoaded = true;
}

std::string SelfAdAsset::ToString() const {
    return Format("SelfAdAsset id: {0}, assetUrl: {1}, isLoaded: {2}, priority: {3}", id, assetUrl, isLoaded, priority);
}

}  // namespace QK
