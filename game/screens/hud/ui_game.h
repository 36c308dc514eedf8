#pragma once

#include "game/screens/hub/ui_my_dialog.h"

namespace game {

/// The table with its HUD, as a window that the full-screen pages can hide.
class UIGame : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIGame>& type);

protected:
    void OnStart() override { SetSafeContentLayout(); }
};

}  // namespace game
