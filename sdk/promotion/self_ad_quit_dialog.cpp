/*
 * Shows the choice between leaving and staying beside a campaign's picture. The two buttons close
 * the window, and the exit button then sends the app to the back.
 */
#include "sdk/promotion/self_ad_quit_dialog.h"

#include "sdk/analytics/event_define.h"
#include "sdk/base/utils.h"

namespace QK {

REFLECT(SelfAdQuitDialog) {
    type.Base<SelfAdDialog>();
    type.Field("uiMoreBtn", &SelfAdQuitDialog::uiMoreBtn_);
    type.Field("uiExitBtn", &SelfAdQuitDialog::uiExitBtn_);
    type.Field("uiAdImg", &SelfAdQuitDialog::uiAdImg_);
    type.Field("uiChild", &SelfAdQuitDialog::uiChild_);
}

void SelfAdQuitDialog::OnStart() {
    SelfAdDialog::OnStart();
    SetBtnOnClick(uiMoreBtn_, [this] { OnCancelBtn(); });
    SetBtnOnClick(uiExitBtn_, [this] { OnExitBtn(); });
    SetBtnOnClick(uiAdImg_, [this] { OnAdClick(); });
}

// Needs no campaign: without one LoadPicture hides the image, and the buttons for leaving and
// staying work as usual.
void SelfAdQuitDialog::ShowQuitDialog() {
    uiChild_->SetActive(true);
    Show(true);
    LoadPicture();
}

void SelfAdQuitDialog::OnExitBtn() {
    Close(true);
    Utils::SentToBack();
}

void SelfAdQuitDialog::OnAdClick() {
    FollowAd(EventDefine::AD_RECOMMEND_QUIT);
}

}  // namespace QK
