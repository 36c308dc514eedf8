#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "sdk/promotion/self_ad_campaign.h"

namespace QK {

/// The campaigns for our other apps: fetches their file once a run, and knows whose pictures are ready.
class SelfAd final : public Singleton<SelfAd> {
public:
    static void Describe(TypeBuilder<SelfAd>& type);

    /// Only the first call counts. An empty address is the usual path on the settings' asset server.
    void Init(std::string confUrl, std::string iconUrl, std::string picUrl);
    bool IsInit() const { return isInit_; }

    std::vector<CampaignPtr> GetAllAds() const { return selfAdUnitList_; }
    bool InterstitialReady(bool isPortrait) const;

    /// The campaigns that are ready take turns; null when none is.
    CampaignPtr GetInterstitial(bool isPortrait);
    /// Null unless that app's icon and picture are both ready.
    CampaignPtr TryGetAdCampaign(std::string_view id, bool isPortrait) const;

private:
    /// Of every icon and picture that the campaigns will fetch, in the order they will.
    std::vector<std::string> PictureUrls(const CampaignFile& file) const;
    Routine OnFetchConfig(std::string content);

    std::vector<CampaignPtr> selfAdUnitList_;
    std::string mConfUrl_;
    std::string mIconUrl_;
    std::string mPicUrl_;
    bool isInit_ = false;
};

}  // namespace QK
