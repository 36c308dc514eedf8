#include "platform/standins/modal_screen.h"

#include "platform/input/event_system.h"
#include "platform/reflection/reflect.h"
#include "platform/ui/canvas/popup_motion.h"

namespace platform::standins {

REFLECT(ModalScreen) {
    type.Base<Component>();
    type.Method("Close", &ModalScreen::Close);
}

void ModalScreen::Close() {
    if (!IsEnabled()) return;
    SetEnabled(false);
    StopAllRoutines();
    PopupMotion::Dismiss(GetNode());
    closed.Raise();
}

void ModalScreen::OnEnable() {
    // A card that is being dragged must not stay in the hand.
    Input().CancelPointers();
    backKey_ = Input().ClaimBackKey([this] { OnBackKey(); }, GetNode());
}

}  // namespace platform::standins
