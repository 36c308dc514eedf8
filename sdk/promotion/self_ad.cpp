#include "sdk/promotion/self_ad.h"

#include <algorithm>
#include <map>

#include "platform/host/device.h"
#include "platform/tasks/waits.h"
#include "sdk/base/package_installed_utils.h"
#include "sdk/base/qk_log.h"
#include "sdk/promotion/asset_downloader.h"
#include "sdk/startup/qk_sdk_settings.h"

namespace QK {
namespace {

constexpr int kRetries = 3;
/// Between entries, so that a long file does not hold up a frame.
constexpr double kStepSeconds = 0.02;

std::string OrDefault(std::string url, const char* path) {
    if (!url.empty()) return url;
    const QKSdkSettings* const settings = QKSdkSettings::Instance();
    return (settings ? settings->assetServer : "") + path;
}

}  // namespace

REFLECT(SelfAd) {
    type.Base<Component>();
}

void SelfAd::Init(std::string confUrl, std::string iconUrl, std::string picUrl) {
    if (std::exchange(isInit_, true)) return;
    mConfUrl_ = OrDefault(std::move(confUrl), "/remote_config/conf/normal.conf");
    mIconUrl_ = OrDefault(std::move(iconUrl), "/remote_config/icon/");
    mPicUrl_ = OrDefault(std::move(picUrl), "/remote_config/pic/");

    const auto onArrival = WhileAlive(*this, [this](const std::string& content) {
        kLog.Debug("AdSdk selfad DownloadContent content: {0}", CampaignFile::StartOf(content));
        if (!content.empty()) StartRoutine(OnFetchConfig(content));
    });
    AssetDownloader::Instance()->DownloadContent(mConfUrl_, 0, kRetries, onArrival);
}

std::vector<std::string> SelfAd::PictureUrls(const CampaignFile& file) const {
    std::vector<std::string> urls;
    const auto add = [&](std::string_view folderUrl, const std::vector<std::string>& entries) {
        for (const std::string& entry : entries) {
            const std::shared_ptr<SelfAdAsset> asset = SelfAdAsset::FromEntry(folderUrl, entry);
            if (asset->id != Device().appId) urls.push_back(asset->assetUrl);
        }
    };
    add(mIconUrl_, file.icons);
    for (const CampaignFile::App& app : file.apps) {
        if (app.id == Device().appId || PackageInstalledUtils::IsInstalled(app.id)) continue;
        add(mPicUrl_, app.portraitPictures);
        add(mPicUrl_, app.landscapePictures);
    }
    return urls;
}

Routine SelfAd::OnFetchConfig(std::string content) {
    const std::optional<CampaignFile> file = co_await CampaignFile::Read(std::move(content));
    if (!file) co_return;
    // In the order that they are fetched below, so that the cache keeps the first when it cannot keep all. No
    // campaign of this run exists yet, so none is showing a file that this removes.
    AssetDownloader::Instance()->KeepOnly(PictureUrls(*file));

    std::map<std::string, SelfAdCampaign::AssetList> iconsById;
    for (const std::string& entry : file->icons) {
        const std::shared_ptr<SelfAdAsset> icon = SelfAdAsset::FromEntry(mIconUrl_, entry);
        if (icon->id == Device().appId) continue;
        kLog.Debug("SelfAd OnFetchConfig {0}", icon->ToString());
        icon->FetchPicture();
        iconsById[icon->id].push_back(icon);
        co_await WaitSeconds(kStepSeconds);
    }
    for (const CampaignFile::App& app : file->apps) {
        if (app.id == Device().appId) continue;
        selfAdUnitList_.push_back(std::make_shared<SelfAdCampaign>(mPicUrl_, app, iconsById[app.id]));
        co_await WaitSeconds(kStepSeconds);
    }
}

bool SelfAd::InterstitialReady(bool isPortrait) const {
    return std::ranges::any_of(selfAdUnitList_,
                               [=](const CampaignPtr& campaign) { return campaign->IsPictureLoaded(isPortrait); });
}

CampaignPtr SelfAd::GetInterstitial(bool isPortrait) {
    const auto ready = std::ranges::find_if(selfAdUnitList_, [=](const CampaignPtr& campaign) {
        kLog.Debug("Campaign debug: {0}", campaign->ToString());
        return campaign->IsInterstitialLoaded(isPortrait);
    });
    if (ready == selfAdUnitList_.end()) return nullptr;
    std::rotate(ready, ready + 1, selfAdUnitList_.end());
    return selfAdUnitList_.back();
}

CampaignPtr SelfAd::TryGetAdCampaign(std::string_view id, bool isPortrait) const {
    const auto found = std::ranges::find(selfAdUnitList_, id, &SelfAdCampaign::id);
    if (found == selfAdUnitList_.end() || !(*found)->IsIconLoaded() || !(*found)->IsPictureLoaded(isPortrait)) {
        kLog.Debug("TryGetAdCampaign id: {0} not found!", id);
        return nullptr;
    }
    kLog.Debug("TryGetAdCampaign id: {0}, IsIconLoaded: True, IsInterstitialLoaded: True, isPortrait: {1}", id,
               isPortrait);
    return *found;
}

}  // namespace QK
