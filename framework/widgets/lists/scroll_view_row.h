#pragma once

#include <vector>

#include "framework/widgets/lists/scroll_view_item.h"
#include "platform/ui/scrolling/recycled_item.h"

namespace KDX {

/// A row of a `LoopScrollView`. It needs at least one list item on or below its node.
class ScrollViewRow : public RecycledItem {
public:
    static void Describe(TypeBuilder<ScrollViewRow>& type);

    /// One for each column, hidden or not.
    std::vector<ScrollViewItem*> Items() const;
    /// Tells each item that it is about to be destroyed.
    void OnBeforeDestroy() const;

protected:
    void OnStart() override;
};

}  // namespace KDX
