#pragma once

#include <vector>

#include "game/screens/kit/ui_dialog.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// Offers stars for a video.
class UIMoreCoins : public UIDialog {
public:
    /// Why it opens, which its title says.
    enum class Style { GetCoins = 0, NotEnoughCoin = 1 };

    static void Describe(TypeBuilder<UIMoreCoins>& type);

    void OnVideoBtnGetCoins();

    Style style = Style::GetCoins;

protected:
    void OnStart() override;
    void BeforeShow() override;

private:
    void GrantStars();

    Handle<Button> videoBtn_;
    std::vector<Handle<Button>> closeBtns_;
    Handle<Text> titleText_;
    Handle<Text> rewardText_;
};

}  // namespace game
