/*
 * Sets the reference size of each canvas in a list to the width and height that ShareData gives at
 * the time of the call.
 */
#include "game/engine/driver/canvas_resolution_tools.h"

#include "game/engine/views/share_data.h"
#include "platform/reflection/reflect.h"

namespace game {

REFLECT(CanvasResolutionTools) {
    type.Base<Component>();
    type.Field("canvasList", &CanvasResolutionTools::canvasList_);
    type.Method("UpdateReferenceResolution", &CanvasResolutionTools::UpdateReferenceResolution);
}

void CanvasResolutionTools::Apply(const CanvasList& canvases) {
    for (Canvas* canvas : canvases) {
        // Empty entries in the list are skipped.
        if (canvas) canvas->SetReferenceSize(Vec2(ShareData::GetRefWidth(), ShareData::GetRefHeight()));
    }
}

}  // namespace game
