/*
 * Shows or hides a tab's graphic with its toggle.
 */
#include "framework/widgets/selection/tab_toggle.h"

#include "platform/motion/animator.h"

namespace KDX {

REFLECT(TabToggle) {
    type.Base<UI::Toggle>();
    type.Field("graphic", &TabToggle::graphic);
}

void TabToggle::OnStart() {
    UI::Toggle::OnStart();
    if (GetNode().GetComponent<Animator>()) return;
    // The handler covers later changes; the call after it applies the state at start.
    onValueChanged.Add(*this, &TabToggle::ShowGraphic);
    ShowGraphic(IsOn());
}

void TabToggle::ShowGraphic(bool on) const {
    if (graphic) graphic->SetActive(on);
}

}  // namespace KDX
