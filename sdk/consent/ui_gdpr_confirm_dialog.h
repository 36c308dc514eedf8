#pragma once

#include "platform/ui/scrolling/scroll_view.h"
#include "sdk/dialogs/qk_float_dialog.h"

namespace QK {

/// The privacy notice, for a game that does without the consent service.
class UIGDPRConfirmDialog final : public QKFloatDialog {
public:
    static void Describe(TypeBuilder<UIGDPRConfirmDialog>& type);

    void ClickAgree() { Answer(true); }
    void ClickDisagree() { Answer(false); }

private:
    void OnCreate() override;
    void AfterShow() override;
    void Answer(bool agree);

    Handle<ScrollView> mScrollRect_;
    Handle<Button> mDisagreeBtn_;
    Handle<Button> mAgreeBtn_;
};

}  // namespace QK
