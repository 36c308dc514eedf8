#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/controls/button.h"
#include "sdk/base/callback.h"
#include "sdk/prelude.h"

namespace QK {

/// The base of the SDK's own windows: showing and closing, the back key, the safe area, and the chain between a dialog
/// and the one that it replaced. Of the dialogs that are up, only the one shown last gets the back key.
class QKView : public Component {
public:
    static void Describe(TypeBuilder<QKView>& type);

    /// `BeforeShow` and `AfterShow` follow in the next frame.
    virtual void Show(bool flag);
    /// Brings back the son, or else the parent.
    virtual void Close(bool flag) { DoAfterClose(flag); }
    /// Closes the dialog, unless another floats on it.
    virtual void BackKey();
    virtual void DoClose() { BackKey(); }
    /// Shows the target in this dialog's place.
    virtual void JumpTo(QKView& target);
    virtual void InitWidgets() { GetNode().SetActive(false); }

    bool IsShow() const { return IsEnabled() && GetNode().IsActive(); }
    bool GetDialogActiveSelf() const { return IsShow(); }

    void SetSonDialog(QKView& dialog);
    virtual void SignInFloatParentDialog(QKView& /*dialog*/) {}
    virtual void SignInFloatSonDialog(QKView& dialog);
    virtual void SignOutFloatSonDialog(QKView& dialog);
    const std::vector<Handle<QKView>>& GetFloatSonDialog() const { return floatSonDialog_; }
    void ClearFloatSonDialog() { floatSonDialog_.clear(); }

    // Each runs at most once, and is cleared then.
    Callback beforeShowCallback;
    Callback afterShowCallback;
    Callback afterCloseCallback;
    Callback afterJumpToCallback;

protected:
    void OnEnable() override { ClaimBackKey(); }
    void OnDisable() override;

    virtual void MakeRelationship();
    virtual void AdaptiveScreen();
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void DoAfterClose(bool flag);
    virtual void AfterClose() {}
    virtual void CloseToJump(bool flag) { DoCloseToJump(flag); }
    virtual void DoCloseToJump(bool flag);

    /// Does nothing for a button that the template leaves out.
    void SetBtnOnClick(Button* button, Callback action) const;

private:
    void ClaimBackKey();
    Routine FinishShowing();

    Handle<QKView> parentDialog_;
    Handle<QKView> sonDialog_;
    std::vector<Handle<QKView>> floatSonDialog_;
    Callback jumpToCallback_;
    Subscription backKey_;
    bool isAdaptive_ = false;
};

}  // namespace QK
