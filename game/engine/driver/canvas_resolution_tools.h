/*
 * Gives canvases a common reference size, for any list through a static call or for the
 * component's own list.
 */
#pragma once

#include <vector>

#include "game/prelude.h"
#include "platform/ui/canvas/canvas.h"

namespace game {

/// Makes canvases measure in table units.
class CanvasResolutionTools : public Component {
public:
    using CanvasList = std::vector<Handle<Canvas>>;

    static void Describe(TypeBuilder<CanvasResolutionTools>& type);
    static void Apply(const CanvasList& canvases);

    // Nothing here watches ShareData, so call this again after its size changes.
    void UpdateReferenceResolution() const { Apply(canvasList_); }

private:
    CanvasList canvasList_;
};

}  // namespace game
