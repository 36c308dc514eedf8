#pragma once

#include "framework/prelude.h"
#include "platform/scene/component.h"

namespace KDX {

/// Keeps the parent as large as this node, plus a padding.
class ParentSizeCtrl : public Component {
public:
    static void Describe(TypeBuilder<ParentSizeCtrl>& type);

    // Each is the sum of both sides.
    float PaddingTopBottom = 0;
    float PaddingLeftRight = 0;
    /// Goes on while the node is hidden, once it has been shown.
    bool ForceCtrlOnNotActive = false;

protected:
    void OnStart() override { StartRoutine(Follow()); }

private:
    /// A routine, because a hidden node gets no updates.
    Routine Follow();
};

}  // namespace KDX
