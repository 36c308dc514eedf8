#pragma once

#include "platform/ui/graphics/graphic.h"

namespace platform {

/// Catches the pointer and draws nothing.
class HitArea : public Graphic {
public:
    static void Describe(TypeBuilder<HitArea>& type);
};

}  // namespace platform
