#pragma once

#include <functional>

#include "game/prelude.h"
#include "game/services/themes/theme_data.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// One background of the shop's grid. The grid reuses it for other rows as it scrolls.
class UIThemeItem : public Component {
public:
    static void Describe(TypeBuilder<UIThemeItem>& type);

    static UIThemeItem& Create(const ThemeData& theme, Node& parent);

    void Set(const ThemeData& theme);
    const std::string& ThemeId() const { return themeId_; }
    /// Shows it as just bought.
    void UnLock();
    void SetSelected(bool selected) const { selectedGo_->SetActive(selected); }
    void SetNewTip(bool shown) const { newTipGo_->SetActive(shown); }

    std::function<void(const std::string& id)> selectedCallback;

protected:
    void OnStart() override;

private:
    void OnItemClick();

    Handle<Node> selectedGo_;
    Handle<Node> lockDealGo_;
    Handle<Node> lockStarGo_;
    Handle<Node> newTipGo_;
    Handle<Text> textStarCost_;
    Handle<Button> button_;
    Handle<Image> bgImage_;

    std::string themeId_;
};

}  // namespace game
