#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "framework/data/preload/pre_load.h"
#include "framework/widgets/lists/scroll_view_item.h"

namespace KDX {

/// Where a `NoLoopScrollView` gets its items.
class NoLoopScrollViewPoolBase : public virtual Object {
public:
    virtual ScrollViewItem* Template() const = 0;
    virtual void SetTemplate(ScrollViewItem* item) = 0;

    /// A visible item for the record, under `parent` when there is one.
    virtual ScrollViewItem& Get(ScrollViewItem::Record record, Node* parent) = 0;
    /// Hides the item, and leaves it where it is in the tree.
    virtual void Put(ScrollViewItem& item) = 0;
    /// Destroys the template and the free items.
    virtual void OnDestroy() = 0;
    /// Destroys the free items.
    virtual void Clear() = 0;
};

/// Clones a template, and hands free items out again in the order in which they came back.
class NoLoopScrollViewPool : public NoLoopScrollViewPoolBase {
public:
    /// Takes the template out of its tree. Throws a `KDXException` for null.
    explicit NoLoopScrollViewPool(ScrollViewItem* item);

    ScrollViewItem* Template() const override { return template_; }
    void SetTemplate(ScrollViewItem* item) override { template_ = item; }
    ScrollViewItem& Get(ScrollViewItem::Record record, Node* parent) override;
    void Put(ScrollViewItem& item) override;
    void OnDestroy() override;
    void Clear() override;

    /// Adds that many free items.
    void LoadItem(int loadCount);
    /// Clears the pool, and gives the preload steps that fill it with `count` items, so many at a time.
    std::vector<std::shared_ptr<IPreLoad>> GetInitLoaders(int count, int onFramLoadNum);

private:
    ScrollViewItem& CloneTemplate() const;
    ScrollViewItem& TakeOrClone();

    std::deque<Handle<ScrollViewItem>> queue_;  // A free item dies with the list that it was last in.
    Handle<ScrollViewItem> template_;
};

}  // namespace KDX
