/*
 * Lends out clones of one template and takes them back for reuse. A request is met with the oldest
 * free item that still exists, or else with a new clone, which is then bound and shown. The
 * templates of all pools are gathered under one shared holder node. Preload steps can fill the
 * queue before the first request.
 */
#include "framework/widgets/lists/no_loop_scroll_view_pool.h"

#include <algorithm>

#include "framework/core/log/log.h"
#include "framework/core/view/view_tree.h"
#include "framework/data/preload/load_func.h"
#include "platform/host/services.h"
#include "platform/ui/canvas/canvas_group.h"

namespace KDX {
namespace {

/// The node under which all pools keep their templates, out of the pointer's way.
struct Holder {
    Node& Get() {
        if (!node) {
            node = &Node::Create("NoLoopScrollViewPool");
            node->AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
        }
        return *node;
    }

    Handle<Node> node;
};

}  // namespace

NoLoopScrollViewPool::NoLoopScrollViewPool(ScrollViewItem* item) : template_(item) {
    // Throws for null, so the lines below can rely on a template.
    Log::Assert(item != nullptr, "set pool template is null");
    template_->GetNode().SetParent(&PerRun<Holder>().Get());
    template_->SetVisible(false);
}

ScrollViewItem& NoLoopScrollViewPool::Get(ScrollViewItem::Record record, Node* parent) {
    ScrollViewItem& item = TakeOrClone();
    if (parent) item.GetNode().SetParent(parent);
    item.SetViewData(std::move(record));
    item.SetVisible(true);
    item.SetPooled(false);
    return item;
}

void NoLoopScrollViewPool::Put(ScrollViewItem& item) {
    // The record is not unbound here; `NoLoopScrollView` does that before it calls this.
    queue_.emplace_back(&item);
    item.SetVisible(false);
}

void NoLoopScrollViewPool::OnDestroy() {
    if (template_) MvcmvObjectExtentions::SetExpired(*template_, true);
    Clear();
}

void NoLoopScrollViewPool::Clear() {
    for (ScrollViewItem* item : std::exchange(queue_, {})) {
        if (item) MvcmvObjectExtentions::SetExpired(*item, true);
    }
}

void NoLoopScrollViewPool::LoadItem(int loadCount) {
    for (int i = 0; i < loadCount; ++i) Put(CloneTemplate());
}

std::vector<std::shared_ptr<IPreLoad>> NoLoopScrollViewPool::GetInitLoaders(int count, int onFramLoadNum) {
    Clear();
    std::vector<std::shared_ptr<IPreLoad>> steps;
    // A count of 10 at 4 a step gives slices of 4, 4 and 2. The test for a positive step size
    // prevents an endless loop, and gives no steps instead.
    for (int left = count; left > 0 && onFramLoadNum > 0; left -= onFramLoadNum) {
        steps.push_back(std::make_shared<LoadFunc>([pool = Handle(this), slice = std::min(left, onFramLoadNum)] {
            // A step may run after the pool has gone; it then loads nothing.
            if (pool) pool->LoadItem(slice);
            return Handle<Object>();
        }));
    }
    return steps;
}

ScrollViewItem& NoLoopScrollViewPool::CloneTemplate() const {
    return *ViewUtils::CloneTo(&*template_);
}

ScrollViewItem& NoLoopScrollViewPool::TakeOrClone() {
    while (!queue_.empty()) {
        ScrollViewItem* const item = queue_.front();
        queue_.pop_front();
        // Null stands for an item that was destroyed while it was free. It is dropped, and the
        // search goes on.
        if (item) return *item;
    }
    return CloneTemplate();
}

}  // namespace KDX
