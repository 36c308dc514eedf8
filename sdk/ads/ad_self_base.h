#pragma once

#include <memory>
#include <string_view>

#include "sdk/ads/ad_base.h"

namespace QK {

class SelfAdCampaign;
using CampaignPtr = std::shared_ptr<SelfAdCampaign>;

/// An adapter that promotes our other apps, and so can be told which one to show.
class AdSelfBase : public AdBase {
public:
    using AdBase::ShowInterstitial;
    virtual void ShowInterstitial(const CampaignPtr& /*campaign*/, std::string_view /*tracking*/) {}
};

}  // namespace QK
