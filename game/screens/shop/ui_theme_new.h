/*
 * Declares a dialog that holds on to the theme it offers, so that the apply button can act later
 * on what SetTheme was given.
 */
#pragma once

#include <optional>

#include "game/screens/hub/ui_my_dialog.h"
#include "game/services/themes/theme_data.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"

namespace game {

/// Presents a new background and offers to apply it.
class UIThemeNew : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIThemeNew>& type);

    void SetTheme(const ThemeData& theme);

protected:
    void OnStart() override;

private:
    void BtnClose() { Dismiss(); }
    void BtnApply();

    Handle<Image> bgImage_;
    Handle<Button> closeBtn_;
    Handle<Button> nextBtn_;
    Handle<Button> applyBtn_;

    // Empty until SetTheme runs; BtnApply checks this before it reads the id.
    std::optional<ThemeData> themeData_;
};

}  // namespace game
