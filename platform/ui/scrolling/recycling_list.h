#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/scrolling/recycled_item.h"
#include "platform/ui/scrolling/scroll_view.h"

namespace platform {

/// A scroll view over any number of items, of which only those in view exist. It runs from the top down, or from
/// the left when it does not scroll vertically, and with several lanes it is a grid. The lanes share the breadth
/// equally, and each item is centred in its cell. The list sizes its content itself.
class RecyclingList : public ScrollView {
public:
    /// Fills an item from `NewItem` for an index. Null leaves the cell empty.
    using ItemSource = std::function<RecycledItem*(RecyclingList& list, int index)>;

    static void Describe(TypeBuilder<RecyclingList>& type);

    // These five take effect with the next `Init`, `SetItemCount` or `RefreshItems`.
    void SetLanes(int lanes) { AssignAndMark(lanes_, lanes); }
    void SetSpacing(Vec2 spacing) { AssignAndMark(spacing_, spacing); }
    /// Left, bottom, right, top.
    void SetPadding(Vec4 padding) { AssignAndMark(padding_, padding); }
    /// Without one, items keep their sizes and a cell is as long as the first item template.
    void SetItemSize(std::optional<Vec2> size) { AssignAndMark(itemSize_, size); }
    std::optional<Vec2> ItemSize() const { return itemSize_; }
    /// With true, a vertical list of several lanes fills each line from the right.
    bool IsRightToLeft() const { return rightToLeft_; }
    void SetRightToLeft(bool rightToLeft) { AssignAndMark(rightToLeft_, rightToLeft); }

    /// Shows the start of the list at once.
    void Init(int itemCount, ItemSource source);

    int ItemCount() const { return itemCount_; }
    /// Asks for every item in view again.
    void SetItemCount(int count, bool resetPosition = true);
    void RefreshItems() { SetItemCount(itemCount_, false); }

    /// The nodes that items are cloned from. The list hides them.
    const std::vector<Handle<Node>>& ItemTemplates() const { return itemTemplates_; }

    /// A spare or new item made from the template of that name. Throws when there is none.
    RecycledItem& NewItem(std::string_view templateName);

    /// Null unless it is in view.
    RecycledItem* ShownItem(int index) const;

    /// Puts the item at the start of the view and then scrolls on by `offset`, as far as the ends allow.
    void MoveToItem(int index, float offset = 0);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    // Distances run from the list's start.
    bool IsVertical() const { return Scrolls(Axis::Vertical); }
    Axis Direction() const { return IsVertical() ? Axis::Vertical : Axis::Horizontal; }
    int Lanes() const { return std::max(lanes_, 1); }
    int LineCount() const;
    float CellLength() const;
    float Gap() const { return IsVertical() ? spacing_.y : spacing_.x; }
    float Pitch() const { return std::max(CellLength() + Gap(), 1.0F); }
    float LeadingPadding() const { return IsVertical() ? padding_.w : padding_.x; }
    float Scrolled() const;
    void ScrollTo(float distance);

    void SizeContent();
    void ShowItemsInView();
    void Place(RecycledItem& item, int index) const;
    void Recycle(RecycledItem* item);

    std::vector<Handle<Node>> itemTemplates_;
    int lanes_ = 1;
    Vec2 spacing_{0};
    Vec4 padding_{0};
    std::optional<Vec2> itemSize_;
    bool rightToLeft_ = false;

    int itemCount_ = 0;
    ItemSource source_;
    std::map<int, Handle<RecycledItem>> shown_;
    std::vector<Handle<RecycledItem>> spare_;
};

}  // namespace platform
