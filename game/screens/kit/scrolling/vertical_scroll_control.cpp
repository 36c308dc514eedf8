/*
 * Registers the vertical list control for reflection and exposes the inherited item length and
 * spacing under vertical field names.
 */
#include "game/screens/kit/scrolling/vertical_scroll_control.h"

#include "platform/reflection/reflect.h"

namespace game {

REFLECT(VerticalScrollControl) {
    type.Name("TovixGame.VerticalScrollControl");
    type.Base<ListScrollControl>();
    type.Field("verticalItemHeight", &VerticalScrollControl::itemLength_);
    type.Field("VerticalItemSpacing", &VerticalScrollControl::itemSpacing_);
}

}  // namespace game
