/*
 * Counts a star total up from an old value to the player's current one while an animation plays.
 * SetData must come before the opening, because BeforeShow writes the start count and the gain
 * from it. AfterShow then triggers the animator, whose clip calls back for the sounds, the count
 * and the end. Closing announces the star change and starts the stored game, if there is one.
 */
#include "game/screens/rewards/ui_star_get.h"

#include <algorithm>
#include <cstdint>

#include "game/services/localization/local_numbers.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/sound/sound_manager.h"
#include "platform/tasks/waits.h"

namespace game {
namespace {

constexpr int kMostSteps = 25;
constexpr double kStepSeconds = 0.02;

}  // namespace

REFLECT(UIStarGet) {
    type.Base<UIMyDialog>();
    type.Field("starAnim", &UIStarGet::starAnim_);
    type.Field("coinText", &UIStarGet::coinText_);
    type.Field("gainText", &UIStarGet::gainText_);
    type.Method("OnPlayStarCollectSound", &UIStarGet::OnPlayStarCollectSound);
    type.Method("OnPlayCoinCollectAnim", &UIStarGet::OnPlayCoinCollectAnim);
    type.Method("OnStarAnimComplete", &UIStarGet::OnStarAnimComplete);
}

void UIStarGet::SetData(int oldCoin, std::optional<GameStart> gameStart) {
    oldCoin_ = oldCoin;
    gameStart_ = gameStart;
}

void UIStarGet::BeforeShow() {
    coinText_->SetText(NumberText(oldCoin_));
    // A start count above the stars owned shows as +0, not as a negative gain.
    gainText_->SetText(Format("+{0}", std::max(PlayerManager::Instance()->Star() - oldCoin_, 0)));
    EventManager::PostMessageData(MsgType::UI_ShowBottomState, true);
}

void UIStarGet::AfterShow() {
    starAnim_->SetTrigger("OnTriggerEFStarCollect_in");
    PlaySound(SoundRes::Coins_Show);
}

void UIStarGet::OnPlayStarCollectSound() {
    PlaySound(SoundRes::star_collect);
}

// The step is rounded up, so the count takes at most 25 steps: from 100 to 160 it is (60 + 24) /
// 25 = 3, which makes 20 steps. The target is read once, at the start.
Routine UIStarGet::DoPlayCoinCollectAnim() {
    const int target = PlayerManager::Instance()->Star();
    // In a wider type: the stars may reach the top of an int's range.
    const std::int64_t step =
        std::max<std::int64_t>((std::int64_t{target} - oldCoin_ + kMostSteps - 1) / kMostSteps, 1);
    while (oldCoin_ < target) {
        // The clamp ends exactly on the target: from 0 to 130 the step is 6, and 126 goes to 130,
        // not 132.
        oldCoin_ = static_cast<int>(std::min<std::int64_t>(oldCoin_ + step, target));
        coinText_->SetText(NumberText(oldCoin_));
        PlaySound(SoundRes::collect_coin);
        co_await WaitSeconds(kStepSeconds);
    }
}

void UIStarGet::OnStarAnimComplete() {
    afterCloseCallback = [gameStart = gameStart_] {
        if (gameStart) EventManager::PostMessageData(MsgType::Game_NewGame, *gameStart);
    };
    Close(true);
}

void UIStarGet::AfterClose() {
    EventManager::PostMessage(MsgType::UI_PlayerStarChanged);
}

}  // namespace game
