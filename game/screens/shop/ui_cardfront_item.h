#pragma once

#include <vector>

#include "game/screens/shop/ui_card_art_item.h"

namespace game {

/// One style of card faces in the shop. Its template holds a preview of every style.
class UICardfrontItem : public UICardArtItem {
public:
    static void Describe(TypeBuilder<UICardfrontItem>& type);

    static UICardfrontItem& Create(const ThemeData& data, Node& parent);
    void Set(const ThemeData& data);

private:
    std::vector<Handle<Node>> cardfronts_;
};

}  // namespace game
