/*
 * Shows the privacy notice and passes the answer to `DataGDPRConfirm`, which stores it. Scrolling
 * stays disabled from creation until the dialog has been shown.
 */
#include "sdk/consent/ui_gdpr_confirm_dialog.h"

#include "sdk/consent/data_gdpr_confirm.h"

namespace QK {

REFLECT(UIGDPRConfirmDialog) {
    type.Base<QKFloatDialog>();
    type.Field("mScrollRect", &UIGDPRConfirmDialog::mScrollRect_);
    type.Field("mDisagreeBtn", &UIGDPRConfirmDialog::mDisagreeBtn_);
    type.Field("mAgreeBtn", &UIGDPRConfirmDialog::mAgreeBtn_);
}

void UIGDPRConfirmDialog::OnCreate() {
    mScrollRect_->SetEnabled(false);
    SetBtnOnClick(mAgreeBtn_, [this] { ClickAgree(); });
    SetBtnOnClick(mDisagreeBtn_, [this] { ClickDisagree(); });
}

void UIGDPRConfirmDialog::AfterShow() {
    // Recorded on showing, apart from the answer: a dialog that goes away unanswered does not
    // count as new again, and leaves the stored `agree` as it was.
    DataGDPRConfirm::Instance()->SetGDPRFirstShow(false);
    mScrollRect_->SetEnabled(true);
}

void UIGDPRConfirmDialog::Answer(bool agree) {
    // Saved before closing, so that whatever runs on the close reads the new answer.
    DataGDPRConfirm::Instance()->SetGDPRAgreeState(agree);
    Close(true);
}

}  // namespace QK
