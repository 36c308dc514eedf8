#pragma once

#include "sdk/ads/ad_self_base.h"

namespace QK {

class SelfAdInterstitial;

/// The adapter that serves the campaigns of `SelfAd` as interstitials.
class SelfAdWrapper final : public AdSelfBase {
public:
    /// What the promotion's windows leave free for a banner, in canvas units.
    static constexpr int BANNER_HEIGHT = 100;

    std::string ToString() const override { return "own"; }
    void Init(Node* canvas, EventCallback callback) override;
    void ChangeParent(Node* node) override;
    Node* CanvasGo() const { return goParent; }

    void ShowBanner() override { QKLog::Debug("SelfAdWrapper ShowBanner"); }
    void HideBanner() override { QKLog::Debug("SelfAdWrapper ShowBanner"); }

    /// By the portrait pictures, whatever the screen's orientation.
    bool IsInterstitalLoaded() const override;
    void ShowInterstitial() override;
    void ShowInterstitial(const CampaignPtr& campaign, std::string_view tracking) override;

private:
    Handle<SelfAdInterstitial> uiInterstitial_;
};

}  // namespace QK
