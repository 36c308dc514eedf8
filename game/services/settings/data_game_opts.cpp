/*
 * Copies the remote game options over the defaults once the ad configuration is ready, and decides
 * by them whether a deal must be winnable. `InitGame` may be called again and again: it does
 * nothing before the configuration is ready or after the first reading.
 */
#include "game/services/settings/data_game_opts.h"

#include <fmt/format.h>

#include "game/services/player/player_manager.h"
#include "sdk/base/qk_log.h"
#include "sdk/options/ad_config.h"

namespace game {

REFLECT(DataGameOpts) {
    type.Name("Pento.DataGameOpts");
    type.Base<Component>();
}

void DataGameOpts::InitGame() {
    QK::AdConfig& config = *QK::AdConfig::Instance();
    if (ready || !config.ready) return;

    const auto options = config.GetOpts("game_opts");
    // The field's present value is the fallback, so an absent option keeps its default.
    const auto read = [&](int& field, const char* key) { field = QK::AdConfig::GetOptAsInt(options, key, field); };
    read(winningDealRate, "winning_deal");
    read(randomAfterPlay, "random_after_play");
    read(randomDealMax, "random_deal_max");
    read(rewardVideoMaxDay, "reward_video_max");
    read(giftMaxReceiveDay, "gift_get_max");
    read(giftMagicWandCount, "gift_magic_count");

    QKLog::Debug("DataGameOpts Init!");
    QKLog::Debug(fmt::format("giftMagicWandCount : {}", giftMagicWandCount));
    ready = true;
}

bool DataGameOpts::IsWinningDeal() {
    // While few games have been started, no number is drawn at all. After that, the default 80
    // accepts the rolls 0 to 80.
    return PlayerManager::Instance()->PlayTime() < randomAfterPlay || random_.Next(100) <= winningDealRate;
}

}  // namespace game
