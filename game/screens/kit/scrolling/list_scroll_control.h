#pragma once

#include "game/prelude.h"
#include "platform/tasks/routine.h"
#include "platform/ui/scrolling/scroll_view.h"

namespace game {

/// How many items of that pitch can touch a view of that length, with one to spare. A pitch of 0 fits none.
int CountItemsInView(float viewLength, float pitch);

/// Makes the item's content, which is its first child, active or not. The item keeps its place in the list.
void SetItemContentActive(const Node& item, bool active);

/// Keeps a scroll view to one axis, and shows the content of only those items that are in or near its viewport.
class ListScrollControl : public Component {
public:
    static void Describe(TypeBuilder<ListScrollControl>& type);

    /// Begins a new pass over the items, two in each frame.
    void SetItemsVisible(Vec2 scrollPosition = {});

    /// May be null.
    ScrollView* GetScrollView() const { return mScrollRect_; }

protected:
    explicit ListScrollControl(Axis axis) : axis_(axis) {}

    void OnCreate() override;

    float itemLength_ = 0;
    float itemSpacing_ = 0;

private:
    Routine UpdateItems();
    bool IsInView(const Node& item) const;

    Axis axis_;
    bool addVisibleListener_ = false;
    Handle<ScrollView> mScrollRect_;
    Handle<Node> viewPort_;
    Handle<Node> itemsParent_;
    int canShowItemNum_ = 0;
    RoutineHandle pass_;
};

}  // namespace game
