/*
 * Plays a medal's winning animation together with its sound; showing the icon is a separate step,
 * left to the caller.
 */
#include "game/screens/daily/ui_medal.h"

#include "game/services/sound/sound_manager.h"
#include "platform/reflection/reflect.h"

namespace game {

REFLECT(UIMedal) {
    type.Base<Component>();
    type.Field("getMedalAnim", &UIMedal::getMedalAnim_);
    type.Field("medalIcon", &UIMedal::medalIcon_);
}

void UIMedal::PlayGetMedalAnim() const {
    getMedalAnim_->Play();
    PlaySound(SoundRes::star_collect);
}

}  // namespace game
