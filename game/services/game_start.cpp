/*
 * Fills a game request from the stored draw setting and the clock at the moment of the call.
 */
#include "game/services/game_start.h"

#include "game/services/settings/setting_manager.h"
#include "platform/time/wall_clock.h"

namespace game {

GameStart GameStart::Now(GameMode mode) {
    return {.isDraw3 = SettingManager::Instance()->Draw3(), .dateTime = Clock().Now(), .mode = mode};
}

}  // namespace game
