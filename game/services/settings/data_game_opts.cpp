#include "game/services/settings/data_game_opts.h"

#include "game/services/player/player_manager.h"
#include "sdk/base/qk_log.h"

namespace game {

REFLECT(DataGameOpts) {
    type.Name("Pento.DataGameOpts");
    type.Base<Component>();
}

void DataGameOpts::InitGame() {
    QKLog::Debug("DataGameOpts Init!");
    QKLog::Debug(fmt::format("giftMagicWandCount : {}", giftMagicWandCount));
    ready = true;
}

bool DataGameOpts::IsWinningDeal() {
    return PlayerManager::Instance()->PlayTime() < randomAfterPlay || random_.Next(100) <= winningDealRate;
}

}  // namespace game
