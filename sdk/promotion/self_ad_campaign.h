#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/promotion/campaign_file.h"
#include "sdk/promotion/self_ad_asset.h"

namespace QK {

/// One promoted app with its pictures. An app that is installed never counts as loaded.
class SelfAdCampaign {
public:
    using AssetList = std::vector<std::shared_ptr<SelfAdAsset>>;

    /// Starts to fetch the pictures, unless the app is installed.
    SelfAdCampaign(std::string_view picUrl, const CampaignFile::App& app, AssetList icons);

    bool IsPortraitLoaded() const { return HasLoaded(assetsPortrait_); }
    bool IsLandscapeLoaded() const { return HasLoaded(assetsLandscape_); }
    bool IsIconLoaded() const { return HasLoaded(assetsIcon_); }
    /// A picture of that orientation.
    bool IsPictureLoaded(bool isPortrait) const { return isPortrait ? IsPortraitLoaded() : IsLandscapeLoaded(); }
    /// A picture of either orientation: the picture window shows the other one where this one is missing.
    bool IsInterstitialLoaded(bool /*isPortrait*/) const { return IsPortraitLoaded() || IsLandscapeLoaded(); }

    // These answer a local path, which is empty when nothing is loaded.

    /// The loaded icons take turns.
    std::string GetIconUnit();
    /// One of the loaded pictures, by chance.
    std::string GetInterstitial(bool isPortrait) const;

    std::string ToString() const;

    const std::string id;
    const std::string title;
    const std::string desc;
    const std::string url;
    const int priority;
    const int reward;
    const bool packageInstalled;

private:
    AssetList Fetch(std::string_view picUrl, const std::vector<std::string>& entries) const;
    bool HasLoaded(const AssetList& assets) const;

    AssetList assetsIcon_;
    AssetList assetsPortrait_;
    AssetList assetsLandscape_;
};

using CampaignPtr = std::shared_ptr<SelfAdCampaign>;

namespace QKSelfAdUtils {

/// Opens the promoted app's page.
void OpenAd(const SelfAdCampaign& campaign);

}  // namespace QKSelfAdUtils
}  // namespace QK
