#pragma once

#include "sdk/promotion/self_ad_dialog.h"

namespace QK {

/// Asks whether to leave the game, and suggests another.
class SelfAdQuitDialog final : public SelfAdDialog {
public:
    static void Describe(TypeBuilder<SelfAdQuitDialog>& type);

    void ShowQuitDialog();
    /// Sends the app to the background instead of ending it.
    void OnExitBtn();
    void OnCancelBtn() { Close(true); }
    void OnAdClick();

private:
    void OnStart() override;

    Handle<Button> uiMoreBtn_;
    Handle<Button> uiExitBtn_;
    Handle<Button> uiAdImg_;
    Handle<Node> uiChild_;
};

}  // namespace QK
