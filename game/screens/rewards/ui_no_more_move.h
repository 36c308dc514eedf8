#pragma once

#include "game/screens/hub/ui_my_dialog.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// Offers a move of the magic wand, for one of the player's wands or else for a video. When the game is stuck it
/// also offers to start again.
class UINoMoreMove : public UIMyDialog {
public:
    enum class Style { MagicWand = 0, NoMoreMove = 1 };

    static void Describe(TypeBuilder<UINoMoreMove>& type);

    void OnCloseBtnClick() { Close(true); }
    void OnUseBtnClick();
    void OnGetAnotherBtnClick();
    void OnBtnReplayGame();
    void OnBtnNewGame();

    /// Set before the first opening, to suit the template.
    Style uiStyle = Style::MagicWand;

protected:
    void OnStart() override;
    void BeforeShow() override;
    void AfterClose() override;

private:
    Handle<Text> titleText_;
    Handle<Text> descText_;
    Handle<Text> countText_;
    Handle<Button> closeBtn_;
    Handle<Button> cancelBtn_;
    Handle<Button> useBtn_;
    Handle<Button> getAnotherBtn_;
    Handle<Button> replayBtn_;
    Handle<Button> newGameBtn_;
    bool getReward_ = false;  // A video has paid for a move, which is made once the window is out of the way.
};

}  // namespace game
