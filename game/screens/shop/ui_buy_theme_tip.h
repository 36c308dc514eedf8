#pragma once

#include <array>

#include "game/screens/hub/ui_my_dialog.h"
#include "game/services/themes/theme_data.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// Asks whether to buy a background or a card back. Whether the player can afford it is for the shop to test.
class UIBuyThemeTip : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIBuyThemeTip>& type);

    void SetData(ThemeData::Style style, ThemeData data);

    /// Makes the purchase; it runs at most once for each opening.
    Callback buySuccessCallback;

protected:
    void OnStart() override;
    void BeforeShow() override;

private:
    void OnBuyThemeClick();

    std::array<Handle<Node>, 2> styleGos_;
    Handle<Text> coinText_;
    Handle<Text> priceText_;
    Handle<Button> buyButton_;
    Handle<Button> closeButton_;

    ThemeData themeData_;
    ThemeData::Style themeStyle_ = ThemeData::Style::Undefine;
};

}  // namespace game
