/*
 * Builds one promoted app from its entry in the campaign file and hands out local picture paths.
 * The constructor starts the fetches, which may finish much later, so each getter looks again at
 * which assets are loaded by then.
 */
#include "sdk/promotion/self_ad_campaign.h"

#include <algorithm>

#include "sdk/base/package_installed_utils.h"
#include "sdk/base/qk_log.h"
#include "sdk/base/utils.h"

namespace QK {

SelfAdCampaign::SelfAdCampaign(std::string_view picUrl, const CampaignFile::App& app, AssetList icons)
    : id(app.id),
      title(app.title),
      desc(app.desc),
      url(app.url),
      priority(app.priority),
      reward(app.reward),
      packageInstalled(PackageInstalledUtils::IsInstalled(app.id)),
      assetsIcon_(std::move(icons)) {
    // Checked once, at construction: an app installed later still counts as not installed in this
    // object. The picture lists of an installed app stay empty.
    if (packageInstalled) return;
    assetsPortrait_ = Fetch(picUrl, app.portraitPictures);
    assetsLandscape_ = Fetch(picUrl, app.landscapePictures);
}

SelfAdCampaign::AssetList SelfAdCampaign::Fetch(std::string_view picUrl,
                                                const std::vector<std::string>& entries) const {
    AssetList assets;
    for (const std::string& entry : entries) {
        SelfAdAsset& asset = *assets.emplace_back(SelfAdAsset::FromEntry(picUrl, entry));
        // Replaces the id from the entry, and does so before the fetch because the download
        // broadcast hands this asset to listeners.
        asset.id = id;
        asset.FetchPicture();
    }
    return assets;
}

bool SelfAdCampaign::HasLoaded(const AssetList& assets) const {
    return !packageInstalled && std::ranges::any_of(assets, &SelfAdAsset::isLoaded);
}

std::string SelfAdCampaign::GetIconUnit() {
    const auto icon = std::ranges::find_if(assetsIcon_, &SelfAdAsset::isLoaded);
    if (icon == assetsIcon_.end()) return {};
    // Moves the chosen icon to the end so that the next loaded one comes first. With A not loaded,
    // [A, B, C] becomes [A, C, B] and answers B; the next call answers C.
    std::rotate(icon, icon + 1, assetsIcon_.end());
    kLog.Debug("GetIconUnit {0}", assetsIcon_.back()->ToString());
    return assetsIcon_.back()->assetUrl;
}

std::string SelfAdCampaign::GetInterstitial(bool isPortrait) const {
    // A copy, so erasing below leaves the campaign's own list whole.
    AssetList loaded = isPortrait ? assetsPortrait_ : assetsLandscape_;
    std::erase_if(loaded, std::not_fn(&SelfAdAsset::isLoaded));
    return loaded.empty() ? std::string() : loaded[Utils::GetRandomInt(static_cast<int>(loaded.size()))]->assetUrl;
}

std::string SelfAdCampaign::ToString() const {
    return Format(
        "SelfAdCampaign id: {0}, title: {1}, desc: {2}, url: {3}, priority: {4}, reward: {5}, packageInstalled: {6}, "
        "portraitLoaded: {7}, landscapeLoaded: {8}, iconLoaded: {9}",
        id, title, desc, url, priority, reward, packageInstalled, IsPortraitLoaded(), IsLandscapeLoaded(),
        IsIconLoaded());
}

void QKSelfAdUtils::OpenAd(const SelfAdCampaign& campaign) {
    Utils::OpenUrl(campaign.url);
}

}  // namespace QK
