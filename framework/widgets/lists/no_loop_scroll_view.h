#pragma once

#include <memory>
#include <vector>

#include "framework/widgets/lists/no_loop_scroll_view_pool.h"
#include "platform/ui/scrolling/scroll_view.h"

namespace KDX {

/// A list with an item for every entry of an `IViewDataList`. The first item below its content is the template, and
/// the content's own layout places the clones. For a long list, see `LoopScrollView`.
class NoLoopScrollView : public ViewComponent<ScrollView>, public ISetUIValue {
public:
    static void Describe(TypeBuilder<NoLoopScrollView>& type);

    /// Rebuilds all items, as soon as the list has started. The object that is bound already rebuilds nothing, even
    /// when its entries have changed: bind a new one.
    void SetUIWithValue(const Value& value) override;
    Value GetValue() const override { return value_; }

    const std::shared_ptr<NoLoopScrollViewPoolBase>& ObjectPool() const { return pool_; }
    /// A pool that is given before the start takes the place of the list's own, and keeps its template afterwards.
    void SetObjectPool(std::shared_ptr<NoLoopScrollViewPoolBase> pool);

    /// In the order of the entries.
    std::vector<Handle<ScrollViewItem>> Items() const { return used_; }
    int Count() const { return static_cast<int>(used_.size()); }
    /// Throws for a bad index.
    ScrollViewItem& Item(int index) const { return *used_.at(index); }

    /// Puts the child under this view as soon as both are alive.
    void AddAsync(IView* child);
    /// An item goes back to the pool, the template stays, and any other child is destroyed.
    void Remove(IView* child);

protected:
    void OnStart() override;
    void OnUpdate() override { RebuildIfDue(); }
    void OnDestroy() override;

private:
    void ReUI();
    void RebuildIfDue();
    void ResetItems();
    void RemoveAllChildren();
    void GetOrCreate(ScrollViewItem::Record record);
    /// The sibling index for the next entry's item.
    int NextPlace() const;
    void Release(ScrollViewItem& item);

    std::vector<Handle<ScrollViewItem>> used_;
    std::shared_ptr<NoLoopScrollViewPoolBase> pool_;
    bool destroyPool_ = false;
    bool isRebuildDue_ = false;
    Value value_;
};

}  // namespace KDX
