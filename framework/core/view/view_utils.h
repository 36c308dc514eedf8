#pragma once

// The half of `ViewUtils` that works on the tree of views. Loading and binding are in framework/views.

#include "framework/core/view/view_children.h"
#include "framework/core/view/view_gray.h"
#include "framework/core/view/view_placement.h"
#include "framework/core/view/view_state.h"
#include "framework/core/view/view_tree.h"
#include "framework/core/view/window_names.h"
