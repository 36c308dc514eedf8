/*
 * Calls StartGiftVideo on the free gift manager before it plays the rewarded video through the ad
 * SDK, passing the callback on.
 */
#include "game/screens/rewards/ui_open_gift.h"

#include "game/engine/driver/free_gift_manager.h"
#include "sdk/ads/ad_sdk.h"

namespace game {

REFLECT(UIOpenGift) {
    type.Name("Pento.UIOpenGift");
    type.Base<UIVideoOffer>();
}

void UIOpenGift::ShowVideo(std::function<void(bool earned)> callback) {
    FreeGiftManager::Instance()->StartGiftVideo();
    QK::AdSdk::Instance()->ShowRewardedVideo(std::move(callback));
}

}  // namespace game
