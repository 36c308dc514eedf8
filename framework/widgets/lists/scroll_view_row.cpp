/*
 * Looks the items up afresh in the node tree on each call, hidden ones included, passes the
 * destroy notice on to them, and throws at start when there are none.
 */
#include "framework/widgets/lists/scroll_view_row.h"

#include "framework/core/exceptions.h"

namespace KDX {

REFLECT(ScrollViewRow) {
    type.Base<RecycledItem>();
}

std::vector<ScrollViewItem*> ScrollViewRow::Items() const {
    return GetNode().GetComponentsInChildren<ScrollViewItem>(Search::IncludeInactive);
}

void ScrollViewRow::OnBeforeDestroy() const {
    for (ScrollViewItem* item : Items()) item->BeforeDestroy();
}

void ScrollViewRow::OnStart() {
    if (Items().empty()) throw KDXEngineException("not found scrollViewItem template in " + GetNode().Name());
}

}  // namespace KDX
