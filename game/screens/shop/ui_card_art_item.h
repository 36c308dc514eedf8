/*
 * Declares the shared part of a shop item: subclasses fill it through SetRow and add their own
 * picture, while the shop sets the callback and drives selection and unlocking.
 */
#pragma once

#include <functional>

#include "game/prelude.h"
#include "game/services/themes/theme_data.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// What the shop's card backs and card faces have in common.
class UICardArtItem : public Component {
public:
    static void Describe(TypeBuilder<UICardArtItem>& type);

    void SetSelected(bool selected) const { selectedGo_->SetActive(selected); }
    void UnLock() const;

    // Receives the id of the tapped item; while it is empty, taps do nothing.
    std::function<void(const std::string& id)> selectedCallback;

protected:
    void OnStart() override;
    void SetRow(const ThemeData& data, bool isOwned);

private:
    void OnItemClick() const;

    Handle<Node> selectedGo_;
    Handle<Button> button_;
    Handle<Node> lockGo_;
    Handle<Text> priceText_;

    ThemeData data_;
};

}  // namespace game
