#pragma once

#include "framework/prelude.h"
#include "platform/scene/node.h"

namespace KDX {

/// Shows one of two nodes, as the toggle on its own node says.
class ToggleCheckedUISwitcher : public Component {
public:
    static void Describe(TypeBuilder<ToggleCheckedUISwitcher>& type);

    Handle<Node> Checked;
    Handle<Node> UnChecked;

protected:
    void OnCreate() override;

private:
    void Apply(bool on) const;
};

}  // namespace KDX
