/*
 * Describes the record's fields to reflection and restarts its daily part.
 */
#include "game/services/analytics/play_round.h"

#include "game/services/tools/pn_tools.h"
#include "platform/reflection/reflect.h"
#include "sdk/base/qk_log.h"

namespace game {

REFLECT(PlayRound) {
    type.Field("gameStart", &PlayRound::gameStart);
    type.Field("gameComplete", &PlayRound::gameComplete);
    type.Field("loginTime", &PlayRound::loginTime);
    type.Field("firstloginTime", &PlayRound::firstloginTime);
    type.Field("isNewPlayer", &PlayRound::isNewPlayer);
}

void PlayRound::SetNewLogin() {
    // The first login and the new-player mark stay, because retention days are numbered from the
    // first login and reported only for new players.
    gameStart = 0;
    gameComplete = 0;
    loginTime = PNTools::UnixTimestamp();
    QKLog::Debug("SetNewLogin!" + std::to_string(loginTime));
}

}  // namespace game
