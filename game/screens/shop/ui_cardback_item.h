#pragma once

#include "game/screens/shop/ui_card_art_item.h"
#include "platform/ui/graphics/image.h"

namespace game {

/// One card back of the shop.
class UICardbackItem : public UICardArtItem {
public:
    static void Describe(TypeBuilder<UICardbackItem>& type);

    static UICardbackItem& Create(const ThemeData& data, Node& parent);
    void Set(const ThemeData& data);

private:
    Handle<Image> image_;
};

}  // namespace game
