#pragma once

#include <vector>

#include "framework/prelude.h"
#include "framework/widgets/debug/fps.h"
#include "platform/scene/node.h"

namespace platform {
class Text;
}

namespace KDX {

/// Writes the frame rate and the number of registered objects in the screen's top-left corner, in front of everything.
class ShowDebugInfo : public Component {
public:
    static void Describe(TypeBuilder<ShowDebugInfo>& type);

protected:
    void OnCreate() override;
    void OnEnable() override { overlay_->SetActive(true); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Made on first use.
    Text& LabelAt(int line);

    FPS fps_;
    std::vector<IDebugInfo*> debugInfo_;
    Handle<Node> overlay_;  // A canvas of its own, so that it is measured in screen pixels.
};

}  // namespace KDX
