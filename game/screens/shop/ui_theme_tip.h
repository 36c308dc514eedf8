#pragma once

#include "game/screens/hub/ui_my_dialog.h"
#include "platform/ui/controls/button.h"

namespace game {

/// Explains that a background is won by playing.
class UIThemeTip : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIThemeTip>& type);

protected:
    void OnStart() override;

private:
    Handle<Button> closeBtn_;
    Handle<Button> playBtn_;
};

}  // namespace game
