/*
 * Registers the four clip-end handlers by name, so that a clip can call them and each raises its
 * own event.
 */
#include "game/engine/views/card_anim_event.h"

#include "platform/reflection/reflect.h"

namespace game {

REFLECT(CardAnimEvent) {
    type.Base<Component>();
    type.Method("OnShakeStop", &CardAnimEvent::OnShakeStop);
    type.Method("OnFlipUpStop", &CardAnimEvent::OnFlipUpStop);
    type.Method("OnFlipDownStop", &CardAnimEvent::OnFlipDownStop);
    type.Method("OnHintStop", &CardAnimEvent::OnHintStop);
}

}  // namespace game
