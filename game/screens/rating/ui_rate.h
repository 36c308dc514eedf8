#pragma once

#include <vector>

#include "game/screens/hub/ui_my_dialog.h"
#include "platform/tasks/routine.h"
#include "platform/ui/controls/button.h"

namespace game {

/// Asks for a rating. The stars last chosen count however it is closed, and then it destroys itself.
class UIRate : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIRate>& type);

    void Rate(int star);
    /// Fills the stars, one in each frame.
    Routine SetStar(int star, bool close);

protected:
    void OnStart() override;
    void BeforeShow() override;
    void AfterClose() override;

private:
    void SetRateButtonActive(bool active);

    std::vector<Handle<Button>> starButtons_;
    std::vector<Handle<Node>> stars_;
    Handle<Button> closeButton_;
    Handle<Button> rateButton_;
    Handle<Node> rateButton_Grap_;  // Stands in for the button until a star is chosen.
    int star_ = 0;
};

}  // namespace game
