/*
 * Turns a click into a run of window steps on the shared action manager. OnPointerClick checks
 * interactable, while Press, which can also be called directly, checks only that the component is
 * active and enabled.
 */
#include "game/screens/kit/actions/ui_active_button.h"

#include "game/screens/kit/actions/ui_action_manager.h"

namespace game {

REFLECT(UIActiveButton) {
    type.Name("TovixGame.UIActiveButton");
    type.Base<Component, PointerClickHandler>();
    type.Field("from", &UIActiveButton::from);
    type.Field("to", &UIActiveButton::to);
    type.Field("loading", &UIActiveButton::loading);
    type.Field("interactable", &UIActiveButton::interactable);
    type.Event("onClick", &UIActiveButton::onClick);
    type.Method("Press", &UIActiveButton::Press);
}

void UIActiveButton::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable) Press();
}

void UIActiveButton::Press() {
    if (!IsActiveAndEnabled()) return;
    onClick.Raise();
    // A button without windows stops here, because RunQueue on an idle, empty queue would fire
    // another caller's completion callback.
    if (from.empty() && to.empty() && !loading) return;

    using enum UIAction::ActionType;
    UIActionManager& queue = *UIActionManager::Instance();
    for (UIDialog* dialog : from) queue.AppendQueue(dialog, DIALOG_CLOSE, true);
    // With from {A}, loading L and to {B}, the steps are: close A, open L, close L, open B.
    if (loading) queue.AppendQueue(loading, DIALOG_OPEN, true).AppendQueue(loading, DIALOG_CLOSE, true);
    for (UIDialog* dialog : to) queue.AppendQueue(dialog, DIALOG_OPEN, true);
    queue.RunQueue();
}

}  // namespace game
