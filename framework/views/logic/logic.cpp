/*
 * Runs `OnBeforeDestroy` once, setting `IsDestroyed` first so that nested calls stop.
 */
#include "framework/views/logic/logic.h"

namespace KDX {

REFLECT(Logic) {
    type.Base<IMvcvmObject>();
}

void Logic::BeforeDestroy() {
    if (!std::exchange(IsDestroyed, true)) OnBeforeDestroy();
}

}  // namespace KDX
