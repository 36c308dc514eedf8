/*
 * Runs the life of a window: Show activates it, claims the back key, fits it to the safe area and
 * makes it the top dialog. Closing hides it and shows its son or parent, while JumpTo shows a
 * given target instead. CurrentTopDialog is the state shared with the float dialogs, which
 * override parts of this.
 */
#include "sdk/dialogs/qk_view.h"

#include <algorithm>

#include "platform/host/device.h"
#include "platform/input/event_system.h"
#include "platform/tasks/waits.h"
#include "sdk/dialogs/current_top_dialog.h"

namespace QK {

REFLECT(QKView) {
    type.Base<Component>();
}

void QKView::Show(bool /*flag*/) {
    GetNode().SetActive(true);
    // OnEnable does not run for a node that was active already, so the key is claimed here too.
    ClaimBackKey();
    AdaptiveScreen();
    // A son set before Show is lost here, so SetSonDialog has to come after it. The parent is
    // kept.
    sonDialog_ = nullptr;
    ClearFloatSonDialog();
    MakeRelationship();
    RunOnce(beforeShowCallback);
    RunOnce(afterShowCallback);
    StartRoutine(FinishShowing());
}

Routine QKView::FinishShowing() {
    co_await WaitNextFrame();
    BeforeShow();
    AfterShow();
}

void QKView::ClaimBackKey() {
    if (IsActiveAndEnabled()) backKey_ = Input().ClaimBackKey([this] { BackKey(); }, GetNode());
}

void QKView::OnDisable() {
    backKey_.Cancel();
}

void QKView::AdaptiveScreen() {
    // The anchors are set at the first showing and then left alone. They are fractions of the
    // screen: a safe area from (0, 100) to (1000, 1900) on a 1000 by 2000 screen gives (0, 0.05)
    // and (1, 0.95).
    if (std::exchange(isAdaptive_, true)) return;
    const Rect safeArea = Device().screen.SafeArea();
    GetNode().SetAnchors(safeArea.Min() / Device().screen.Size(), safeArea.Max() / Device().screen.Size());
}

void QKView::MakeRelationship() {
    CurrentTopDialog::Instance()->mCurrentTopDialog = this;
}

void QKView::SetSonDialog(QKView& dialog) {
    sonDialog_ = &dialog;
    dialog.parentDialog_ = this;
}

void QKView::SignInFloatSonDialog(QKView& dialog) {
    dialog.SignInFloatParentDialog(*this);
    floatSonDialog_.emplace_back(&dialog);
}

void QKView::SignOutFloatSonDialog(QKView& dialog) {
    std::erase_if(floatSonDialog_, [&dialog](const QKView* son) { return son == &dialog; });
}

void QKView::BackKey() {
    // A son that is hidden or already destroyed does not hold the dialog open.
    if (std::ranges::none_of(floatSonDialog_, [](const QKView* son) { return son && son->IsShow(); })) Close(true);
}

void QKView::DoAfterClose(bool /*flag*/) {
    // Done before the next dialog shows, or a float dialog would sign in with this closing one.
    CurrentTopDialog::Instance()->Forget(*this);
    // After A.SetSonDialog(B), closing A shows B. Closing B then shows A again, whose Show has
    // dropped B, so closing A once more goes on to A's own parent.
    if (QKView* const next = sonDialog_ ? sonDialog_ : parentDialog_) next->Show(true);
    RunOnce(afterCloseCallback);
    AfterClose();
    GetNode().SetActive(false);
}

void QKView::JumpTo(QKView& target) {
    jumpToCallback_ = WhileAlive(target, [&target] { target.Show(true); });
    CloseToJump(true);
}

// Shows the target before hiding this node. The son, the parent and afterCloseCallback play no
// part in a jump.
void QKView::DoCloseToJump(bool /*flag*/) {
    RunOnce(jumpToCallback_);
    RunOnce(afterJumpToCallback);
    AfterClose();
    GetNode().SetActive(false);
}

void QKView::SetBtnOnClick(Button* button, Callback action) const {
    if (button) button->onClick.Add(*this, std::move(action));
}

}  // namespace QK
