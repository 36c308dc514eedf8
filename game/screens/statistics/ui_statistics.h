#pragma once

#include "game/screens/hub/ui_my_dialog.h"
#include "game/screens/statistics/ui_statistics_item.h"
#include "platform/tasks/routine.h"
#include "platform/ui/controls/button.h"

namespace game {

/// The page of the player's figures, for all games and for each draw mode.
class UIStatistics : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIStatistics>& type);

    void OnCloseClick() { Close(true); }
    /// Asks first.
    void OnResetClick();

protected:
    void OnStart() override;
    void BeforeShow() override { StartRoutine(UpdateShow()); }

private:
    /// Fills the three sets of figures, one after the other.
    Routine UpdateShow();
    Routine SetAll();
    void Reset();

    Handle<UIStatisticsItem> allItem_;
    Handle<UIStatisticsItem> draw1Item_;
    Handle<UIStatisticsItem> draw3Item_;
    Handle<Button> closeBtn_;
    Handle<Button> okBtn_;
    Handle<Button> resetBtn_;
};

}  // namespace game
