/*
 * Shows the icon of one recommended campaign at a time and opens its interstitial on a tap.
 * ShowAdIcon stores the campaign in currentCampaign_, and the tap handler works from that.
 */
#include "sdk/promotion/ui_gift_icon.h"

#include "sdk/ads/ad_sdk.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/event_define.h"
#include "sdk/dialogs/ui_utils.h"

namespace QK {

REFLECT(UIGiftIcon) {
    type.Base<Component>();
    type.Field("oneTime", &UIGiftIcon::oneTime);
    type.Field("refreshSeconds", &UIGiftIcon::refreshSeconds);
    type.Field("uiGiftGo", &UIGiftIcon::uiGiftGo_);
    type.Field("uiGift", &UIGiftIcon::uiGift_);
    type.Field("uiGiftBtn", &UIGiftIcon::uiGiftBtn_);
}

void UIGiftIcon::OnCreate() {
    HideIcon();
    uiGiftBtn_->onClick.Add(*this, &UIGiftIcon::OnAdIconClick);
}

void UIGiftIcon::ShowAdIcon() {
    // Hidden first, so that both early returns below leave no icon on screen.
    HideIcon();
    if (!AdSdk::Instance()->IsShowSelfAd()) {
        kLog.Debug("AdSdk.Instance.IsShowSelfAd() : {0}", false);
        return;
    }
    CampaignPtr campaign = AdSdk::Instance()->GetRecommendCampaign();
    if (!campaign) return;

    currentCampaign_ = std::move(campaign);
    uiGiftGo_->SetActive(true);
    // Ends the load for the previous campaign, whose icon could otherwise arrive after the new
    // one.
    loading_.Stop();
    loading_ = StartRoutine(UIUtils::SetTexture(uiGift_, currentCampaign_->GetIconUnit()));
}

void UIGiftIcon::OnAdIconClick() {
    kLog.Debug("OnAdIconClick{0}", currentCampaign_ != nullptr);
    if (!currentCampaign_) return;
    AdSdk::Instance()->ShowInterstitial(currentCampaign_, "IconInterstitial");
    AnalyticsManager::Instance()->OnAdRecommendEvent(EventDefine::AD_RECOMMEND_ICON, currentCampaign_->id);
    // Has to come last: ShowAdIcon may replace currentCampaign_, and the report above needs the id
    // of the app that was tapped.
    oneTime ? HideIcon() : ShowAdIcon();
}

}  // namespace QK
