#pragma once

#include "game/engine/driver/control.h"
#include "game/screens/hub/ui_my_dialog.h"
#include "platform/ui/controls/button.h"

namespace game {

/// The ways to begin a game, and the way to the statistics.
class UIMenu : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIMenu>& type);

    void OnNewGameClick();
    void OnWinnableGameClick();
    void OnDailyClick();
    void OnReplayGameClick();
    /// The template's own binding opens the statistics.
    void OnStatisticsClick() { Close(true); }

protected:
    void OnStart() override;
    void BeforeShow() override;

private:
    Handle<Button> newGameBtn_;
    Handle<Button> winningNewGameBtn_;
    Handle<Button> dailyBtn_;
    Handle<Button> replayGameBtn_;
    Handle<Button> statisticsBtn_;
    Handle<Node> dailyTipGo_;
    Handle<Control> control_;
};

}  // namespace game
