/*
 * Chooses which of our own apps to promote and hands the choice to the adapter that shows it. The
 * ids are read from the options into recommendAds_, and the search for a campaign reorders that
 * list so that repeated calls take turns among the apps.
 */
#include <algorithm>

#include "platform/text/strings.h"
#include "sdk/ads/ad_sdk.h"
#include "sdk/base/utils.h"
#include "sdk/options/ad_config.h"
#include "sdk/promotion/self_ad.h"

namespace QK {

void AdSdk::ParseRecommendOpt() {
    const OptionMap opts = AdConfig::Instance()->GetOpts("recommend_ads");
    const std::string ids = AdConfig::GetOptAsString(opts, "ids", "");
    if (AdConfig::GetOptAsInt(opts, "exe", 0) <= 0 || ids.empty()) return;

    const std::vector<std::string> pieces = Split(ids, '/');
    // Appends, so parsing the same options a second time would list each id twice.
    recommendAds_.insert(recommendAds_.end(), pieces.begin(), pieces.end());
    DebugLog("ParseRecommendOpt recommendAds: {0}, ids_str: {1}, ids: {2}", recommendAds_.size(), ids, pieces.size());
}

bool AdSdk::IsShowSelfAd() {
    if (checkShowSelfAdCallback) showSelfAd_ = checkShowSelfAdCallback();
    return showSelfAd_;
}

CampaignPtr AdSdk::GetRecommendCampaign() {
    for (auto id = recommendAds_.begin(); id != recommendAds_.end(); ++id) {
        if (CampaignPtr campaign = SelfAd::Instance()->TryGetAdCampaign(*id, Utils::IsScreenPortrait())) {
            // Puts the id just used last. If b is the first of a, b, c with a campaign, the list
            // becomes a, c, b.
            std::rotate(id, id + 1, recommendAds_.end());
            return campaign;
        }
    }
    return nullptr;
}

CampaignPtr AdSdk::GetQuitSelfAdCampaign() {
    return SelfAd::Instance()->GetInterstitial(Utils::IsScreenPortrait());
}

void AdSdk::ShowInterstitial(const CampaignPtr& campaign, std::string_view tracking) {
    if (selfAdWrapper_) selfAdWrapper_->ShowInterstitial(campaign, tracking);
}

}  // namespace QK
