#pragma once

#include "game/screens/kit/ui_dialog.h"

namespace game {

/// The base of the game's own windows.
class UIMyDialog : public UIDialog {
public:
    static void Describe(TypeBuilder<UIMyDialog>& type);

    /// Keeps the window's content, if its template names any, clear of the screen's notches.
    void SetSafeContentLayout();

private:
    Handle<Node> safeRectTrans_;
};

}  // namespace game
