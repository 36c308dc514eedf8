#pragma once

#include "platform/scene/component.h"

namespace platform {

/// Fades its node in whenever it is enabled, while a panel below it springs up to its size.
class PopupMotion final : public Component {
public:
    static void Describe(TypeBuilder<PopupMotion>& type);

    /// Destroys the node. One that has this component fades out first, and lets the pointer through meanwhile.
    static void Dismiss(Node& node);

private:
    void OnEnable() override;

    Handle<Node> panel_;
};

}  // namespace platform
