/*
 * Creates, stacks and destroys dialogs that float over others. Show leads through QKView::Show to
 * MakeRelationship, which signs the dialog in with the current top before taking that place.
 * DoAfterClose undoes both and destroys the dialog, without the base version's return to a son or
 * parent.
 */
#include "sdk/dialogs/qk_float_dialog.h"

#include "platform/base/console.h"
#include "platform/templates/template.h"
#include "platform/text/format.h"
#include "platform/ui/canvas/popup_motion.h"
#include "sdk/dialogs/current_top_dialog.h"

namespace QK {

REFLECT(QKFloatDialog) {
    type.Base<QKView>();
}

Node& QKFloatDialog::CreateNode(Node* parent, std::string_view name) {
    Node& node = Instantiate(Format("QKSdk/Prefabs/{0}", name), parent);
    node.SetLocalPosition(Vec3(0));
    node.SetLocalScale(Vec3(1));
    node.SetSizeDelta(Vec2(0));
    return node;
}

void QKFloatDialog::Show(bool flag) {
    GetNode().SetAsLastSibling();
    QKView::Show(flag);
}

void QKFloatDialog::MakeRelationship() {
    QKView* const top = CurrentTopDialog::Instance()->mCurrentTopDialog;
    // A dialog that is shown again may already be the top, and must not become its own son.
    if (top && top != this) {
        console::Info("CurrentTopDialog.Instance.mCurrentTopDialog = " + top->GetNode().Name());
        // Leaving the former parent first keeps the dialog in one parent's list at a time.
        if (floatParentDialog_) floatParentDialog_->SignOutFloatSonDialog(*this);
        top->SignInFloatSonDialog(*this);
    }
    QKView::MakeRelationship();
}

void QKFloatDialog::DoAfterClose(bool /*flag*/) {
    if (IsClosed()) return;
    // This makes IsClosed true, so a second Close, even one from afterCloseCallback, ends at the
    // check above.
    SetEnabled(false);

    CurrentTopDialog& top = *CurrentTopDialog::Instance();
    top.Forget(*this);
    // If B floats on A and closes, Forget has emptied the top and A gets it back, provided that A
    // is showing.
    if (floatParentDialog_) {
        floatParentDialog_->SignOutFloatSonDialog(*this);
        // A dialog that was opened over this one stays on top.
        if (!top.mCurrentTopDialog && floatParentDialog_->IsShow()) top.mCurrentTopDialog = floatParentDialog_;
    }

    DestroyComponent();
    PopupMotion::Dismiss(GetNode());
    RunOnce(afterCloseCallback);
    AfterClose();
}

}  // namespace QK
