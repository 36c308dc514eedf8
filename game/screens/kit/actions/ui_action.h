#pragma once

#include <string>
#include <vector>

#include "game/screens/kit/actions/ui_status_controller.h"
#include "game/screens/kit/ui_dialog.h"

namespace game {

/// One step of the action queue. A step that cannot be played, or can no longer end, counts as finished.
class UIAction {
public:
    enum class ActionType { DIALOG_OPEN, DIALOG_CLOSE, ANIMATOR_PLAY, ANIMATOR_STOP, STATUS_CHANGE, WAIT_FOR_SECONDS };
    enum class ActionStatus { ACTION_IDLE, ACTION_PLAYING };

    static void Describe(TypeBuilder<UIAction>& type);

    void SetActionObject(UIDialog* target, ActionType actionType);
    void SetActionObject(Animator* target, ActionType actionType, std::string stateName);
    void SetActionObject(UIStatusController* target, ActionType actionType, int targetStatus);
    /// Does nothing for any type but a wait.
    void SetActionObject(ActionType actionType, float duration);

    void ChangeStatus(ActionStatus newStatus) { status = newStatus; }
    /// `anim` is whether a window plays its animation.
    void Play(bool anim);
    bool CheckComplete();

    ActionType type = ActionType::DIALOG_OPEN;
    ActionStatus status = ActionStatus::ACTION_IDLE;
    Handle<UIDialog> dialog;
    Handle<Animator> animator;
    Handle<UIStatusController> stController;
    /// The animator's state, the status or the seconds.
    std::string arg;

private:
    /// False when there is nothing to wait for.
    bool Begin(bool anim);
    bool IsUnderWay() const;

    double startTime_ = 0;
};

std::vector<std::string_view> EnumNames(UIAction::ActionType);

}  // namespace game
