#pragma once

#include "game/prelude.h"
#include "platform/base/random.h"
#include "platform/host/services.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/scene/node.h"
#include "platform/tasks/routine.h"

namespace game {

/// A gift that appears, jumps to where its button will be, and announces that button.
class UIFreeGiftAnim : public Component {
public:
    static void Describe(TypeBuilder<UIFreeGiftAnim>& type);

    /// Hidden until it plays.
    static UIFreeGiftAnim& Create(Node& parent);

    void SetStartPosition(Vec2 position);
    void SetEndPosition(Vec2 position) { endPos_ = position; }
    void PlayAnim() { StartRoutine(Fly()); }

    /// The height of the jump; a new one each time.
    float GetJumpY();

private:
    Routine Fly();
    Tween Jump();

    Handle<Animator> animator_;
    Vec2 endPos_{0};
    Vec2 startPos_{0};
    Random random_{Rng().NextSeed()};
};

}  // namespace game
