#pragma once

#include "game/screens/hub/ui_my_dialog.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"

namespace game {

/// Developers' flags that last for the run; reach them through `PerRun`.
struct DevHelper {
    bool forceWin = false;
};

/// A small window for developers.
class UIDev : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIDev>& type);

    void OnForceWinChanged(bool value);
    void BtnNoMoreMove();
    void BtnClose() { Close(true); }

protected:
    void OnStart() override;
    void BeforeShow() override;

private:
    Handle<Toggle> forceWinToggle_;
    Handle<Button> noMoreMoveBtn_;
    Handle<Button> closeBtn_;
};

}  // namespace game
