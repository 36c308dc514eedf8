/*
 * Fills the window with a campaign's picture and makes the whole picture a button. SetAd has to
 * come before ShowAdInterstitial, which loads from the campaign set by then.
 */
#include "sdk/promotion/self_ad_interstitial.h"

#include "sdk/analytics/event_define.h"

namespace QK {

REFLECT(SelfAdInterstitial) {
    type.Base<SelfAdDialog>();
    type.Field("uiAdImageBtn", &SelfAdInterstitial::uiAdImageBtn_);
}

void SelfAdInterstitial::OnStart() {
    SelfAdDialog::OnStart();
    SetBtnOnClick(uiAdImageBtn_, [this] { OnAdClick(); });
}

void SelfAdInterstitial::SetAd(CampaignPtr campaign, std::string tracking) {
    SelfAdDialog::SetAd(std::move(campaign));
    tracking_ = std::move(tracking);
}

void SelfAdInterstitial::ShowAdInterstitial(Callback callback) {
    // An empty callback does not clear one that was set before.
    if (callback) afterCloseCallback = std::move(callback);
    LoadPicture();
}

void SelfAdInterstitial::OnAdClick() {
    FollowAd(EventDefine::AD_RECOMMEND_INTERSTITIAL);
}

}  // namespace QK
