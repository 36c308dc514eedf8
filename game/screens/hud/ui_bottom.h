#pragma once

#include <array>
#include <vector>

#include "game/prelude.h"
#include "platform/scene/node.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// The toolbar, with the star count and the wand button. Its template binds the buttons to their commands.
class UIBottom : public Component {
public:
    static void Describe(TypeBuilder<UIBottom>& type);

    /// Slides the toolbar into view, or away.
    void ShowBottom(bool active);
    void ToggleBottom() { ShowBottom(!menuActive); }
    /// Orders the buttons for the player's hand.
    void SetMenuBottons();

    void SetStar();
    void SetMagicWandText();
    void SetUndoBtnActive(bool active);
    /// Without its handle the toolbar cannot be called back, so it comes into view and stays.
    void SetArrowActive(bool active);
    void SetMagicWandGetProgress(int winProgress);

    /// A developer's button: forces the next of the win animations, or none after the last.
    void SetAnimationId();
    /// A developer's button, for testing the error reports.
    void ThrowExeption();

    /// The wand's round button, which stands over the last column.
    const Node* WandButton() const { return magicWandTrans_.Get(); }
    /// What stands up from the toolbar into the table: the star count and the wand's button. Null for one not bound.
    std::array<const Node*, 2> PartsAboveTheBar() const {
        return {starText_ ? starText_->GetNode().Parent() : nullptr, WandButton()};
    }

    /// The toolbar's handle. The columns of cards end above it.
    Handle<Node> arrow;
    /// In view, or on its way there.
    bool menuActive = true;

protected:
    void OnStart() override;

private:
    void AddListeners();
    void ShowNewThemeTip();
    void ShowDeveloperArea();

    Handle<Node> pannel_;
    Handle<Text> starText_;
    Handle<Text> magicWandText_;
    Handle<Node> magicWandTrans_;
    std::vector<Handle<Node>> btnTrans_;  // In right-handed order.
    Handle<Node> newThemeTip_;
    Handle<Image> imgUndo_;
    Handle<Image> imgUndo_disible_;
    Handle<Image> imgMagicWandGetProgress_;
    Handle<Text> PlayAnimationDebugId_;
    Handle<Node> UIDebug_;
};

}  // namespace game
