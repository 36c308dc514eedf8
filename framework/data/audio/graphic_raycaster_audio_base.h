#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/input/pointer_event.h"
#include "platform/ui/canvas/pointer_raycaster.h"

namespace KDX {

/// Gives everything clickable below its node a click sound, when it is first pressed.
class GraphicRaycasterAudioBase : public PointerRaycaster {
public:
    static void Describe(TypeBuilder<GraphicRaycasterAudioBase>& type);

    /// Whether the node is under the pointer, be it covered or not.
    static bool IsRayCast(const PointerEvent& event, const Node& node);

    void OnPressHit(Node& hit) override;

    std::string ButtonAudioName = "button.ogg";
};

}  // namespace KDX
