#pragma once

#include "game/screens/hub/ui_my_dialog.h"
#include "platform/ui/controls/button.h"

namespace game {

/// Invites the player to today's challenge.
class UIDailyTip : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIDailyTip>& type);

protected:
    void OnStart() override;

private:
    void OnPlayDailyClick();

    Handle<Button> closeBtn_;
    Handle<Button> playBtn_;
};

}  // namespace game
