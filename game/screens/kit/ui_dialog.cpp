/*
 * Drives a window through opening and closing as one state machine. Begin sets the first state,
 * and ChangeReadyState by default runs UpdateState at once, so steps that need no waiting follow
 * one another by recursion within a single call. The chain pauses only in the two playing states,
 * where OnLateUpdate polls the animator, and ends in IDLE. Hooks and callbacks run inside that
 * recursion and may themselves call Show or Close, so the code around them must allow for a
 * changed state_.
 */
#include "game/screens/kit/ui_dialog.h"

#include "platform/templates/template.h"

namespace game {
namespace {

/// Takes a copy, because a callback may replace itself.
void Run(Callback callback) {  // NOLINT(performance-unnecessary-value-param)
    if (callback) callback();
}

}  // namespace

REFLECT(UIDialog) {
    type.Name("TovixGame.UIDialog");
    type.Base<Component>();
    type.Field("anim", &UIDialog::anim_);
    type.Method("Show", &UIDialog::Show);
    type.Method("Close", &UIDialog::Close);
    type.Method("Dismiss", &UIDialog::Dismiss);
    type.Method("PlayAnim", &UIDialog::PlayAnim);
}

REFLECT(UIFloatDialog) {
    type.Name("TovixGame.UIFloatDialog");
    type.Base<UIDialog>();
}

Node& UIDialog::CreateNode(Node& parent, std::string_view templateName) {
    Node& node = Instantiate("Prefabs/" + std::string(templateName), &parent);
    node.SetSizeDelta({0, 0});
    node.SetLocalPosition(Vec3(0));
    node.SetLocalScale(Vec3(1));
    return node;
}

void UIDialog::Show(bool playAnim) {
    Begin(ReadyState::READY, playAnim);
}

void UIDialog::Close(bool playAnim) {
    Begin(ReadyState::WILL_CLOSE, playAnim);
}

void UIDialog::PlayAnim(std::string_view state) {
    if (anim_) anim_->Play(state);
}

void UIDialog::Begin(ReadyState first, bool playAnim) {
    if (anim_) anim_->SetEnabled(false);
    isPlayAnim_ = playAnim;
    ChangeReadyState(first);
}

void UIDialog::ChangeReadyState(ReadyState state, bool isUpdate) {
    if (state_ == state) return;
    state_ = state;
    if (isUpdate) UpdateState();
}

void UIDialog::UpdateState() {
    using enum ReadyState;
    switch (state_) {
        case IDLE: break;
        case READY:
            GetNode().SetActive(true);
            Run(beforeShowCallback);
            BeforeShow();
            // A callback or hook may have called Close, which moved the state on; the opening
            // continues only if none did.
            if (state_ == READY) ChangeReadyState(OPEN_ANIM_START);
            break;
        case OPEN_ANIM_START:
            // Entered without an update, because a check made before Play would find nothing
            // playing and complete the opening at once.
            ChangeReadyState(OPEN_ANIM_PLAYING, false);
            PlayOpenAnimation();
            break;
        case OPEN_ANIM_PLAYING:
            if (!IsPlaying(OPEN_ANIM_NAME)) ChangeReadyState(OPEN_ANIM_COMPLETE);
            break;
        case OPEN_ANIM_COMPLETE:
            // IDLE is set before the hooks, so that a Show or Close made from AfterShow is not
            // overwritten on return.
            ChangeReadyState(IDLE);
            AfterShow();
            Run(afterShowCallback);
            break;
        case WILL_CLOSE:
            Run(beforeCloseCallback);
            BeforeClose();
            if (state_ == WILL_CLOSE) ChangeReadyState(CLOSE_ANIM_START);
            break;
        case CLOSE_ANIM_START:
            ChangeReadyState(CLOSE_ANIM_PLAYING, false);
            PlayCloseAnimation();
            break;
        case CLOSE_ANIM_PLAYING:
            if (!IsPlaying(CLOSE_ANIM_NAME)) ChangeReadyState(CLOSE_ANIM_COMPLETE);
            break;
        case CLOSE_ANIM_COMPLETE:
            // HIDDEN runs through to IDLE inside this call, so the hooks below find the node
            // inactive and may show it again.
            ChangeReadyState(HIDDEN);
            AfterClose();
            Run(afterCloseCallback);
            break;
        case HIDDEN:
            GetNode().SetActive(false);
            ChangeReadyState(IDLE);
            break;
    }
}

void UIDialog::PlayOrSkip(std::string_view animation, ReadyState complete) {
    if (anim_ && isPlayAnim_) {
        anim_->SetEnabled(true);
        anim_->Play(animation);
    } else {
        // Else a window that once faded out would open invisible.
        if (anim_) anim_->ShowEndOf(animation);
        ChangeReadyState(complete);
    }
}

}  // namespace game
