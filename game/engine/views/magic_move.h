#pragma once

#include <functional>

#include "game/prelude.h"
#include "platform/motion/animator.h"
#include "platform/scene/node.h"

namespace game {

/// The wand that swings over a card.
class MagicMove : public Component {
public:
    static void Describe(TypeBuilder<MagicMove>& type);
    static MagicMove& Create(Node& parent);

    /// Swings at the card whose anchored position is given, calls back and hides.
    void PlayAnim(Vec2 cardPos, std::function<void()> callback);

private:
    Handle<Animator> animator_;
};

}  // namespace game
