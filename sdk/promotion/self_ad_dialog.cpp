/*
 * Shows the picture of the campaign given by SetAd and follows a tap to that app's page.
 * Subclasses call LoadPicture when they show the window and FollowAd from their own buttons. Both
 * do without a campaign: the image stays hidden and the tap does nothing.
 */
#include "sdk/promotion/self_ad_dialog.h"

#include "sdk/ads/ad_sdk.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/dialogs/ui_utils.h"
#include "sdk/promotion/self_ad_wrapper.h"

namespace QK {

REFLECT(SelfAdDialog) {
    type.Base<QKFloatDialog>();
    type.Field("boxRectTrans", &SelfAdDialog::boxRectTrans_);
    type.Field("uiAdImage", &SelfAdDialog::uiAdImage_);
    type.Field("uiCloseBtn", &SelfAdDialog::uiCloseBtn_);
    type.Field("isPortrait", &SelfAdDialog::isPortrait_);
}

void SelfAdDialog::OnStart() {
    SetBtnOnClick(uiCloseBtn_, [this] { Close(true); });
}

void SelfAdDialog::BeforeShow() {
    const auto roomAt = [](AdBannerPosition edge) {
        return static_cast<float>(AdSdk::BANNER_POSITION() == edge ? SelfAdWrapper::BANNER_HEIGHT : 0);
    };
    // A bottom banner gives {0, 100} and {0, 0}, a top one {0, 0} and {0, -100}.
    boxRectTrans_->SetOffsets({0, roomAt(AdBannerPosition::Bottom)}, {0, -roomAt(AdBannerPosition::Top)});
}

void SelfAdDialog::LoadPicture() {
    // Stopped first, so that an earlier load cannot finish later and bring back the previous
    // campaign's picture.
    loading_.Stop();
    uiAdImage_->SetSprite(nullptr);
    uiAdImage_->GetNode().SetActive(false);
    if (!adUnit_) return;

    // A screen of one orientation may have picked a campaign that only has pictures of that one.
    const bool isPortrait = adUnit_->IsPictureLoaded(isPortrait_) ? isPortrait_ : !isPortrait_;
    loading_ = StartRoutine(UIUtils::SetTexture(uiAdImage_, adUnit_->GetInterstitial(isPortrait), [this] {
        // A load that ends without a sprite leaves the image hidden.
        uiAdImage_->GetNode().SetActive(uiAdImage_->GetSprite() != nullptr);
    }));
}

void SelfAdDialog::FollowAd(std::string_view eventName) {
    if (!adUnit_) return;
    AnalyticsManager::Instance()->OnAdRecommendEvent(eventName, adUnit_->id);
    kLog.Debug("OnAdClick : {0}", adUnit_->url);
    QKSelfAdUtils::OpenAd(*adUnit_);
    Close(true);
}

}  // namespace QK
