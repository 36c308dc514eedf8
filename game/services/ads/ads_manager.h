#pragma once

#include <functional>

#include "game/prelude.h"
#include "platform/scene/node.h"

/// The game's door to the ads.
namespace game::AdsManager {

/// Plugs the game's rules and analytics into the SDK and starts it. Call it once.
void Init(Node* adCanvas);

/// Between games; whether an ad really comes is the scheduler's decision. The player's first game never has one.
void ShowInterstitial();

/// The callback is told once whether the reward was earned, and not at all when there is no video to show.
void ShowRewardedVideo(std::function<void(bool earned)> callback);

bool CheckShowBanner();
void ShowBanner();
/// It stays away, whatever loads, until `ShowBanner`.
void HideBanner();

}  // namespace game::AdsManager
