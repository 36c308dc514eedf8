#pragma once

#include <functional>

#include "framework/prelude.h"
#include "platform/motion/ease.h"
#include "platform/scene/node.h"

namespace KDX {

/// Flies its node, or a copy of it, to a target. It flies under the application's root, above every window.
class UIMoveTo : public Component {
public:
    static void Describe(TypeBuilder<UIMoveTo>& type);

    void Play(std::function<void()> onComplete = nullptr);

    Handle<Node> Target;
    float TotalTime = 1;
    platform::Ease Ease = platform::Ease::Linear;
    /// A copy flies, and stays at the target.
    bool KeepRawNode = true;
};

}  // namespace KDX
