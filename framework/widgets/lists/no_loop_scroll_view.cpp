/*
 * Keeps one live item for each entry by borrowing items from a pool, and gives them all back
 * before each rebuild. A new value or a new pool makes a rebuild due; it runs at once if pool,
 * template and content are there, and otherwise waits for an update that finds them. The start
 * makes a pool if none was given.
 */
#include "framework/widgets/lists/no_loop_scroll_view.h"

#include <algorithm>

#include "framework/core/log/log.h"
#include "framework/core/view/view_utils.h"
#include "framework/data/settings/app_setting.h"
#include "framework/views/data/view_data_list.h"

namespace KDX {
namespace {

void LogBinding(std::string_view format, const ScrollViewItem& item) {
    if (!AppSetting::Default().SetUIValueLog) return;
    const std::string record = item.GetValue().ToString();
    Log::Info(format, record, item.UIViewName(), record);
}

}  // namespace

REFLECT(NoLoopScrollView) {
    type.Base<ViewComponent<ScrollView>, ISetUIValue>();
}

void NoLoopScrollView::SetUIWithValue(const Value& value) {
    if (value.IsSame(value_)) return;
    // Another kind of value is stored all the same, and the rebuild then leaves the list empty.
    if (!value.IsNone() && !value.Is<IViewDataList*>()) Log::Error("value is not IViewDataList");
    value_ = value;
    ReUI();
}

void NoLoopScrollView::SetObjectPool(std::shared_ptr<NoLoopScrollViewPoolBase> pool) {
    if (pool == pool_) return;
    pool_ = std::move(pool);
    ReUI();
}

void NoLoopScrollView::AddAsync(IView* child) {
    ViewUtils::AddAsync(this, child);
}

void NoLoopScrollView::Remove(IView* child) {
    // An item that is pooled already is left alone below. Queued twice, it could be handed out for
    // two entries.
    auto* const item = dynamic_cast<ScrollViewItem*>(child);
    if (!item) {
        ViewUtils::RemoveChild(this, child);
    } else if (pool_ && !item->IsTemplate && !item->IsPooled()) {
        Release(*item);
        item->GetNode().SetActive(false);
        std::erase(used_, item);
    }
}

void NoLoopScrollView::OnStart() {
    if (!pool_) {
        auto* const first =
            Content() ? Content()->GetComponentInChildren<ScrollViewItem>(Search::IncludeInactive) : nullptr;
        pool_ = std::make_shared<NoLoopScrollViewPool>(first);
        destroyPool_ = true;
    }
    ScrollViewItem* const original = pool_->Template();
    if (!original) return Log::Error("not found template:{0}，模板节点必须是ScrollViewItem的的派生类。", UIViewName());

    original->IsTemplate = true;
    original->GetNode().SetActive(false);
    BeforePain();
}

void NoLoopScrollView::OnDestroy() {
    if (pool_) {
        // Has to come before `Clear`, which reaches only the pool's free items: the used ones must
        // be back in the queue by then.
        RemoveAllChildren();
        pool_->Clear();
        if (destroyPool_) pool_->OnDestroy();
    }
    ViewComponent::OnDestroy();
}

void NoLoopScrollView::ReUI() {
    isRebuildDue_ = true;
    RebuildIfDue();
}

void NoLoopScrollView::RebuildIfDue() {
    if (!isRebuildDue_ || !pool_ || !pool_->Template() || !Content()) return;
    isRebuildDue_ = false;
    ResetItems();
}

void NoLoopScrollView::ResetItems() {
    RemoveAllChildren();
    if (!value_.Is<IViewDataList*>()) return;

    const auto list = Share(value_.As<IViewDataList*>());
    for (int i = 0; i < list->Count(); ++i) GetOrCreate(list->Item(i));
}

void NoLoopScrollView::RemoveAllChildren() {
    for (ScrollViewItem* item : std::exchange(used_, {})) {
        // A handle gives null when its item has been destroyed in the meantime.
        if (!item) continue;
        // Brings back an item that was moved under another node while in use, so that all free
        // items wait below the content.
        item->GetNode().SetParent(Content(), Keep::World);
        item->GetNode().SetActive(true);
        Release(*item);
    }
}

void NoLoopScrollView::GetOrCreate(ScrollViewItem::Record record) {
    ScrollViewItem& item = pool_->Get(std::move(record), Content());
    Node& node = item.GetNode();
    item.SetPooled(false);
    // A reused item still stands where its last use left it. Without a new place, the layout would
    // not follow the order of the entries.
    node.SetSiblingIndex(NextPlace());
    node.SetActive(true);

    LogBinding("[开始] 设置UIViewData:{0}=>{1}({2})", item);
    // The item is not in `used_` yet, so the size is its entry's index: the first becomes item_0.
    node.SetName(Format("item_{0}", used_.size()));
    LogBinding("[结束] 设置UIViewData:{0}=>{1}({2})", item);
    used_.emplace_back(&item);
}

int NoLoopScrollView::NextPlace() const {
    if (!used_.empty()) return used_.back()->GetNode().SiblingIndex() + 1;
    // Whatever stands before all items, such as a heading, stays there.
    const std::vector<Node*> children = Content()->Children();
    // Free items count here as well. With a heading at 0 and items from 1 on, the first entry
    // takes place 1, the next ones 2 and 3, and unused items end up behind them.
    return static_cast<int>(std::ranges::find_if(children, &Node::GetComponent<ScrollViewItem>) - children.begin());
}

void NoLoopScrollView::Release(ScrollViewItem& item) {
    // Unbinds the record, whose changes would otherwise go on reaching a free item.
    item.SetUIWithValue({});
    item.SetVisible(false);
    item.SetPooled(true);
    pool_->Put(item);
}

}  // namespace KDX
