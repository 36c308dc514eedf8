/*
 * Adds a reward count to the video offer, and a notice that replaces the reward icon while no
 * video can be spared. The stricter IsVideoReady governs the base window too, whose BeforeShow
 * calls it virtually to enable OK.
 */
#include "game/screens/rewards/ui_rewards_video.h"

#include "game/engine/driver/free_gift_manager.h"
#include "game/services/ads/ads_manager.h"
#include "sdk/ads/ad_sdk.h"

namespace game {

REFLECT(UIRewardsVideo) {
    type.Name("Pento.UIRewardsVideo");
    type.Base<UIVideoOffer>();
    type.Field("rewardIconGo", &UIRewardsVideo::rewardIconGo_);
    type.Field("countText", &UIRewardsVideo::countText_);
    type.Field("videoNotReadyText", &UIRewardsVideo::videoNotReadyText_);
}

// While the free gift shows, a count of 1 ready video gives false and 2 gives true.
bool UIRewardsVideo::IsVideoReady() const {
    return UIVideoOffer::IsVideoReady() &&
           (!FreeGiftManager::Instance()->IsShowFreeGift() || QK::AdSdk::Instance()->GetVideoReadyCount() > 1);
}

void UIRewardsVideo::ShowVideo(std::function<void(bool earned)> callback) {
    AdsManager::ShowRewardedVideo(std::move(callback));
}

void UIRewardsVideo::BeforeShow() {
    UIVideoOffer::BeforeShow();
    const bool ready = IsVideoReady();
    videoNotReadyText_->GetNode().SetActive(!ready);
    rewardIconGo_->SetActive(ready);
    countText_->SetText(Format("+ {0}", rewardData.count));
}

}  // namespace game
