#include "examples/app/prelude.h"
#include "framework/views/windows/window.h"

namespace gallery {

/// For the pages that need no data: dragging, emoji and ripples. What they do is in their templates.
struct PlainWin : Window {
    static void Describe(TypeBuilder<PlainWin>& type);
};

REFLECT(PlainWin) {
    type.Base<Window>();
}

}  // namespace gallery
