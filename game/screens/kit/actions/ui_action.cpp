/*
 * Plays one step: a window opening or closing, an animator starting or stopping, a status change
 * or a wait. The setters store the target and the type, and put the state, status or seconds into
 * `arg` as text. Play starts the step and marks it as playing if Begin agrees; after that
 * CheckComplete has to be polled, because the step does not report its own end. Targets are tested
 * again at each poll, so a step whose target has gone finishes instead of holding up its caller.
 */
#include "game/screens/kit/actions/ui_action.h"

#include "game/screens/kit/utils.h"
#include "platform/host/services.h"
#include "platform/time/frame_clock.h"

namespace game {
namespace {

bool Exists(const Object* target, std::string_view name) {
    // A missing target is logged as a data error and the caller gets false, so Begin gives up the
    // step before touching the target.
    if (!target) Utils::DebugLog(EventDefine::DebugType::DATA_ERROR, Format("{0} cannot be null", name));
    return target != nullptr;
}

}  // namespace

std::vector<std::string_view> EnumNames(UIAction::ActionType /*unused*/) {
    // The names stand in the order of the enumerators, and a new type needs its name at the same
    // place.
    return {"DIALOG_OPEN", "DIALOG_CLOSE", "ANIMATOR_PLAY", "ANIMATOR_STOP", "STATUS_CHANGE", "WAIT_FOR_SECONDS"};
}

REFLECT(UIAction) {
    type.Name("TovixGame.UIAction");
    type.Field("type", &UIAction::type);
    type.Field("dialog", &UIAction::dialog);
    type.Field("animator", &UIAction::animator);
    type.Field("stController", &UIAction::stController);
    type.Field("arg", &UIAction::arg);
}

void UIAction::SetActionObject(UIDialog* target, ActionType actionType) {
    // The other handles keep their old values, which does no harm because `type` decides which one
    // is read.
    dialog = target;
    type = actionType;
}

void UIAction::SetActionObject(Animator* target, ActionType actionType, std::string stateName) {
    animator = target;
    type = actionType;
    arg = std::move(stateName);
}

void UIAction::SetActionObject(UIStatusController* target, ActionType actionType, int targetStatus) {
    stController = target;
    type = actionType;
    // Stored as text and parsed again in Begin, so status 2 travels as "2".
    arg = ToText(targetStatus);
}

void UIAction::SetActionObject(ActionType actionType, float duration) {
    if (actionType != ActionType::WAIT_FOR_SECONDS) return;
    type = actionType;
    arg = ToText(duration);
}

void UIAction::Play(bool anim) {
    ChangeStatus(Begin(anim) ? ActionStatus::ACTION_PLAYING : ActionStatus::ACTION_IDLE);
}

bool UIAction::CheckComplete() {
    // Only ever moves the status to idle. A step that was not played counts as complete even while
    // its animator happens to be running.
    if (!IsUnderWay()) ChangeStatus(ActionStatus::ACTION_IDLE);
    return status == ActionStatus::ACTION_IDLE;
}

bool UIAction::Begin(bool anim) {
    using enum ActionType;
    switch (type) {
        case DIALOG_OPEN:
        case DIALOG_CLOSE:
            if (!Exists(dialog, "dialog")) return false;
            type == DIALOG_OPEN ? dialog->Show(anim) : dialog->Close(anim);
            return true;
        case ANIMATOR_PLAY:
            if (!Exists(animator, "animator")) return false;
            // An earlier ANIMATOR_STOP may have left the animator disabled, and IsUnderWay counts
            // a disabled one as finished.
            animator->SetEnabled(true);
            animator->Play(arg);
            return true;
        case ANIMATOR_STOP:
            if (Exists(animator, "animator")) animator->SetEnabled(false);
            // Stopping takes effect at once, so the step is idle straight after Play, whether or
            // not there was an animator.
            return false;
        case STATUS_CHANGE:
            if (!Exists(stController, "stController")) return false;
            // Text that is not a number sets status -1.
            stController->SetStatus(ParseInt(arg).value_or(-1));
            // Marks the step as playing although IsUnderWay is false for this type, so the first
            // CheckComplete ends it.
            return true;
        case WAIT_FOR_SECONDS: startTime_ = Time().Now(); return true;
    }
    return false;
}

bool UIAction::IsUnderWay() const {
    using enum ActionType;
    switch (type) {
        case DIALOG_OPEN:
        case DIALOG_CLOSE:
            // A hidden window is never stepped.
            return dialog && dialog->IsActiveAndEnabled() && dialog->State() != UIDialog::ReadyState::IDLE;
        // Ends when the animator leaves the state named in `arg`, and also when it is destroyed,
        // disabled or hidden.
        case ANIMATOR_PLAY: return animator && animator->IsActiveAndEnabled() && animator->IsPlaying(arg);
        // A wait of 2 seconds begun at 10 is under way at 11.9 and over at 12. Text that is not a
        // number counts as 0 and ends at the first check.
        case WAIT_FOR_SECONDS: return Time().Now() - startTime_ < ParseFloat(arg).value_or(0);
        case ANIMATOR_STOP:
        case STATUS_CHANGE: break;
    }
    return false;
}

}  // namespace game
