#pragma once

#include <string>

#include "sdk/promotion/self_ad_dialog.h"

namespace QK {

/// A campaign's picture over the whole game.
class SelfAdInterstitial final : public SelfAdDialog {
public:
    static void Describe(TypeBuilder<SelfAdInterstitial>& type);

    /// `tracking` says what led to the showing.
    void SetAd(CampaignPtr campaign, std::string tracking);
    const std::string& Tracking() const { return tracking_; }

    /// Loads the picture. The callback, if there is one, runs when the window has closed.
    void ShowAdInterstitial(Callback callback);
    void OnAdClick();

private:
    void OnStart() override;

    Handle<Button> uiAdImageBtn_;
    std::string tracking_;
};

}  // namespace QK
