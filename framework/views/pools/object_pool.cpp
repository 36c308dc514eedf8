/*
 * Keeps free views in a queue below an invisible holder node, the oldest leaving first.
 * `ObjectPool::Get` asks `TakeOldest` and hands a newly created view to `Adopt`; `Put` goes
 * through `Park`, the item's own hook and then `Store`. On the application's exit the holder is
 * destroyed, and from then on `Store` expires whatever comes back.
 */
#include "framework/views/pools/object_pool.h"

#include <algorithm>

#include "framework/core/log/log.h"
#include "framework/core/objects/mvcvm_object_extentions.h"
#include "framework/views/application.h"
#include "platform/reflection/reflect.h"
#include "platform/ui/canvas/canvas_group.h"

namespace KDX {
namespace {

/// Items stay active in the pool, and the engine draws whatever is active.
Node& MakeHolder() {
    Node& holder = Node::Create("[Object Pool]");
    auto& veil = holder.AddComponent<CanvasGroup>();
    // Alpha 0 hides everything below the holder, and with raycasts let through the unseen items
    // don't catch the pointer.
    veil.SetAlpha(0);
    veil.SetBlocksRaycasts(false);
    return holder;
}

}  // namespace

UntypedObjectPool::UntypedObjectPool(std::string poolName)
    : poolName_(std::move(poolName)),
      freeObjectParent_(&MakeHolder()),
      exit_(Application::Instance().OnExitEvent.Subscribe([this] { OnExit(); })) {}

int UntypedObjectPool::FreeCount() const {
    // A handle whose item was destroyed compares equal to null and isn't counted: five entries
    // with two such handles give 3.
    return static_cast<int>(std::ssize(pool_) - std::count(pool_.begin(), pool_.end(), nullptr));
}

bool UntypedObjectPool::Has(const IView* item) const {
    return item && std::find(pool_.begin(), pool_.end(), item) != pool_.end();
}

void UntypedObjectPool::Clear() {
    while (IView* const item = TakeOldest()) MvcmvObjectExtentions::SetExpired(*item, true);
}

void UntypedObjectPool::Dispose() {
    if (std::exchange(disposed_, true)) return;
    while (const IView* const item = TakeOldest()) item->Transform().Destroy();
}

IView* UntypedObjectPool::TakeOldest() {
    IView* item = nullptr;
    // The pop runs after each look, so the item found leaves the queue too, along with the dead
    // entries ahead of it.
    for (; !item && !pool_.empty(); pool_.pop_front()) item = pool_.front();
    return item;
}

void UntypedObjectPool::Adopt(IView& newItem) const {
    newItem.Transform().SetActive(true);
    newItem.Transform().SetParent(freeObjectParent_, Keep::World);
}

void UntypedObjectPool::Park(IView& item) const {
    item.Transform().SetParent(freeObjectParent_);
    item.Transform().SetName("Free object");
}

void UntypedObjectPool::Store(IView& item) {
    if (!alive_) {
        MvcmvObjectExtentions::SetExpired(item, true);
    } else if (Has(&item)) {
        Log::Error("重复回收对象:{0}", item.ToString());
    } else {
        pool_.emplace_back(&item);
    }
}

void UntypedObjectPool::OnExit() {
    Dispose();
    if (Node* const holder = std::exchange(freeObjectParent_, nullptr)) holder->Destroy();
    exit_.Cancel();
    alive_ = false;
}

}  // namespace KDX
