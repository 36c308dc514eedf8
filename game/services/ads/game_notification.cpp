/*
 * Draws one index for both title and text, so the two always belong together and need terms with
 * equal numbers.
 */
#include "game/services/ads/game_notification.h"

#include "game/services/localization/i18n_manager.h"
#include "sdk/base/utils.h"

namespace game::GameNotification {

Notice GetRandomTranslatedMesg() {
    const int index = QK::Utils::GetRandomInt(noticeTermCount);
    return {Localize(Format("noti.title{0}", index)), Localize(Format("noti.desc{0}", index))};
}

}  // namespace game::GameNotification
