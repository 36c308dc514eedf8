/*
 * Uses the status number as an index into statusConfigs_, both to switch nodes on and off and to
 * choose the windows for a click. A click queues steps on the shared action manager, and the last
 * of them may set a status on the controller of the window just opened, which links one window's
 * state to the next.
 */
#include "game/screens/kit/actions/ui_status_controller.h"

#include "game/screens/kit/actions/ui_action_manager.h"
#include "platform/ui/graphics/text.h"

namespace game {

void UIStatusController::UIStatusConfig::Describe(TypeBuilder<UIStatusConfig>& type) {
    type.Field("objShow", &UIStatusConfig::objShow);
    type.Field("objHide", &UIStatusConfig::objHide);
    type.Field("from", &UIStatusConfig::from);
    type.Field("loading", &UIStatusConfig::loading);
    type.Field("to", &UIStatusConfig::to);
    type.Field("status", &UIStatusConfig::status);
}

REFLECT(UIStatusController) {
    type.Name("TovixGame.UIStatusController");
    type.Base<Component, PointerClickHandler>();
    type.Field("interactable", &UIStatusController::interactable);
    type.Field("uiIndex", &UIStatusController::uiIndex_);
    type.Field("statusConfigs", &UIStatusController::statusConfigs_);
    type.Method("SetStatus", &UIStatusController::SetStatus);
}

const UIStatusController::UIStatusConfig* UIStatusController::FindConfig(int status) const {
    // currentStatus is public and may hold any number, so both ends are checked; with three
    // configs only 0, 1 and 2 give a result.
    return status >= 0 && status < std::ssize(statusConfigs_) ? &statusConfigs_[status] : nullptr;
}

void UIStatusController::SetStatus(int status) {
    const UIStatusConfig* const config = FindConfig(status);
    if (!config) return;
    for (const Handle<Node>& node : config->objShow) node->SetActive(true);
    // Hiding comes second, so a node in both lists ends up hidden. Nodes that neither list names
    // keep the state an earlier status gave them.
    for (const Handle<Node>& node : config->objHide) node->SetActive(false);
    currentStatus = status;
}

void UIStatusController::SetIndexText(int index) {
    if (uiIndex_) uiIndex_->RequireComponent<Text>().SetText(std::to_string(index));
}

void UIStatusController::OnPointerClick(const PointerEvent& /*event*/) {
    const UIStatusConfig* const config = FindConfig(currentStatus);
    if (!interactable || !config) return;

    using enum UIAction::ActionType;
    UIActionManager& queue = *UIActionManager::Instance();
    if (config->from) queue.AppendQueue(config->from, DIALOG_CLOSE, true);
    if (config->loading) {
        queue.AppendQueue(config->loading, DIALOG_OPEN, true).AppendQueue(config->loading, DIALOG_CLOSE, true);
    }
    if (config->to) {
        queue.AppendQueue(config->to, DIALOG_OPEN, true);
        if (auto* const next = config->to->GetNode().GetComponent<UIStatusController>()) {
            // Queued after the opening step, so the status changes once that step is complete. The
            // number comes from this config, but it indexes the next controller's own list.
            queue.AppendQueue(next, STATUS_CHANGE, config->status);
        }
    }
    queue.RunQueue();
}

}  // namespace game
