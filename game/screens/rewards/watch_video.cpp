/*
 * Asks the SDK for a ready video first: without one it shows a toast and drops the callback,
 * otherwise the callback waits for the video to be earned.
 */
#include "game/screens/rewards/watch_video.h"

#include "game/screens/hub/ui_controller.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/localization/i18n_manager.h"
#include "sdk/ads/ad_sdk.h"

namespace game {

void WatchVideoFor(Callback onEarned) {
    if (!QK::AdSdk::Instance()->IsVideoReady()) {
        UIController::Instance()->ShowFloatTip(Localize("menu.noAds"));
        return;
    }
    AdsManager::ShowRewardedVideo([onEarned = std::move(onEarned)](bool earned) {
        if (earned) onEarned();
    });
}

}  // namespace game
