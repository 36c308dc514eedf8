/*
 * Registers the base card view under its type name and parent class.
 */
#include "game/engine/views/poker.h"

#include "platform/reflection/reflect.h"

namespace game {

REFLECT(Poker) {
    type.Name("KDXGame.Views.Poker");
    type.Base<KDX::CanvasView>();
}

}  // namespace game
