#include "examples/pages/card.h"

#include "framework/widgets/lists/scroll_view_item_of.h"
#include "platform/host/services.h"
#include "platform/resources/resources.h"

namespace gallery {

REFLECT(Card) {
    type.Base<ViewListItemDataBase>();
    type.Field("Label", &Card::label);
    type.Field("Picture", &Card::picture);
}

Card::Card(std::string text, std::string_view spritePath)
    : label(std::move(text)), picture(Assets().LoadSprite(spritePath)) {}

/// Binding by name is all that it needs.
struct CardView : ScrollViewItemOf<Card> {
    static void Describe(TypeBuilder<CardView>& type);
};

REFLECT(CardView) {
    type.Base<ScrollViewItem>();
}

}  // namespace gallery
