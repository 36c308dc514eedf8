/*
 * Opens and closes the SDK's dialogs on the ad canvas. Which float dialogs are up is read from the
 * canvas each time, not tracked; handles are kept for the two quit dialogs alone, so that a second
 * `ShowQuit` can close them. `ShowQuit` gives way to a float dialog that is already up, a check
 * the other openers here do not make.
 */
#include "sdk/ads/ad_sdk.h"
#include "sdk/base/utils.h"
#include "sdk/consent/data_gdpr_confirm.h"
#include "sdk/consent/ui_gdpr_confirm_dialog.h"
#include "sdk/dialogs/qk_ad_break.h"
#include "sdk/dialogs/qk_common_msg_dialog.h"
#include "sdk/dialogs/qk_quit_window.h"
#include "sdk/options/ad_config.h"
#include "sdk/promotion/self_ad_quit_dialog.h"
#include "sdk/startup/ad_logic_manager.h"

namespace QK {
namespace {

/// The values of the option "force_redirect" that ask for a dialog.
enum UpgradeMode { kUpgradeOffered = 2, kUpgradeWithoutCancel = 3 };

// Null counts as down, which covers a quit dialog that has not been opened yet.
bool IsUp(const QKView* dialog) {
    return dialog && dialog->IsShow();
}

std::vector<QKFloatDialog*> DialogsUpUnder(const Node* canvas) {
    // Without a canvas nothing is up, so `CanShowQuit` answers true; `ShowQuit` therefore tests
    // the canvas itself.
    if (!canvas) return {};
    std::vector<QKFloatDialog*> dialogs = canvas->GetComponentsInChildren<QKFloatDialog>();
    std::erase_if(dialogs, std::not_fn(IsUp));
    return dialogs;
}

}  // namespace

Node* AdLogicManager::GetAdBreakItem() const {
    return adBreakItemCallback ? adBreakItemCallback() : &QKFloatDialog::Create<QKAdBreak>(canvasGo_).GetNode();
}

bool AdLogicManager::CanShowQuit() const {
    return DialogsUpUnder(canvasGo_).empty();
}

bool AdLogicManager::IsQuitDialogActive() const {
    return IsUp(uiQuitDialog_) || IsUp(uiQuit_);
}

void AdLogicManager::ShowQuit() {
    // Works as a switch: one call opens the dialog, the next closes it. This comes before
    // `CanShowQuit`, which an open quit dialog could itself turn false.
    if (IsQuitDialogActive()) {
        if (uiQuitDialog_) uiQuitDialog_->Close(true);
        if (uiQuit_) uiQuit_->Close(true);
        return;
    }
    if (!canvasGo_ || !CanShowQuit()) return;

    // Needs both a campaign and the scheduler's consent to self-promotion; if either is lacking,
    // the plain window opens.
    if (CampaignPtr campaign = AdSdk::GetQuitSelfAdCampaign(); campaign && AdSdk::Instance()->IsShowSelfAd()) {
        uiQuitDialog_ = &QKFloatDialog::Create<SelfAdQuitDialog>(canvasGo_, "QKAdQuit");
        uiQuitDialog_->SetAd(std::move(campaign));
        uiQuitDialog_->ShowQuitDialog();
    } else {
        uiQuit_ = &QKFloatDialog::Create<QKQuitWindow>(canvasGo_);
        uiQuit_->Show(true);
    }
}

void AdLogicManager::ShowGDPRDialog() const {
    if (!DataGDPRConfirm::Instance()->GetGDPRFirstShow()) return;
    QKFloatDialog::Create<UIGDPRConfirmDialog>(canvasGo_).Show(true);
}

void AdLogicManager::ShowUpgradeDialog(Node* canvas) {
    const OptionMap opts = AdConfig::Instance()->GetOpts("app_opts");
    const int mode = AdConfig::GetOptAsInt(opts, "force_redirect", 0);
    const std::string url = Utils::UnescapeUrl(AdConfig::GetOptAsString(opts, "redirect_url", ""));

    const std::string title = "Upgrade";
    const std::string text = "There is a New Version Available. \n Get new Version now!";
    // Copies the address, since the callback runs after this function has returned.
    const Callback upgrade = [url] { Utils::OpenUrl(url); };
    // Mode 2 passes an empty cancel callback and mode 3 passes none. Any other value, such as the
    // default 0, shows nothing.
    if (mode == kUpgradeOffered) QKCommonMsgDialog::Show(title, text, upgrade, Callback(), canvas);
    if (mode == kUpgradeWithoutCancel) QKCommonMsgDialog::Show(title, text, upgrade, canvas);
}

bool AdLogicManager::CloseSelfAdDialog() const {
    // Collected before the first is closed, so the answer tells what was up on entry.
    const std::vector<QKFloatDialog*> dialogs = DialogsUpUnder(canvasGo_);
    for (QKFloatDialog* const dialog : dialogs) dialog->Close(true);
    return !dialogs.empty();
}

}  // namespace QK
