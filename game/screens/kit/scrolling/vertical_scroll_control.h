/*
 * Fixes the shared list control to the vertical axis and adds no state of its own.
 */
#pragma once

#include "game/screens/kit/scrolling/list_scroll_control.h"

namespace game {

class VerticalScrollControl : public ListScrollControl {
public:
    static void Describe(TypeBuilder<VerticalScrollControl>& type);

    VerticalScrollControl() : ListScrollControl(Axis::Vertical) {}
};

}  // namespace game
