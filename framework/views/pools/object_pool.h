#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/exceptions.h"
#include "framework/core/view/view_interface.h"
#include "platform/base/subscription.h"

namespace KDX {

/// A view that a pool can hold. It sees to its own showing and resetting: a pool never activates a reused item.
template <class TData>
class IPoolItem : public virtual Object {
public:
    virtual std::shared_ptr<TData> ViewData() const = 0;
    virtual void SetViewData(std::shared_ptr<TData> data) = 0;
    virtual void OnGetFromPoolOrNew(const std::shared_ptr<TData>& data) = 0;
    virtual void OnPutToPool() = 0;
};

/// What an `ObjectPool` is whatever its items' class.
class UntypedObjectPool {
public:
    UntypedObjectPool(const UntypedObjectPool&) = delete;
    UntypedObjectPool& operator=(const UntypedObjectPool&) = delete;

    const std::string& PoolName() const { return poolName_; }
    /// Until the application exits.
    bool Alive() const { return alive_; }
    /// Holds the free items, and those just handed out, unseen. Null after the exit.
    Node* FreeObjectParent() const { return freeObjectParent_; }

    int FreeCount() const;
    bool IsEmpty() const { return FreeCount() == 0; }
    /// Whether the item is among the free ones.
    bool Has(const IView* item) const;

    /// Expires the free items, which destroys their nodes.
    void Clear();
    /// Destroys the nodes of the free items. Only the first call counts.
    void Dispose();

protected:
    explicit UntypedObjectPool(std::string poolName);
    ~UntypedObjectPool() = default;

    bool IsDisposed() const { return disposed_; }
    /// Null when no item is free.
    IView* TakeOldest();
    void Adopt(IView& newItem) const;
    void Park(IView& item) const;
    void Store(IView& item);

private:
    void OnExit();

    std::string poolName_;
    std::deque<Handle<IView>> pool_;  // An item may be destroyed while it is free.
    Handle<Node> freeObjectParent_;
    Subscription exit_;
    bool disposed_ = false;
    bool alive_ = true;
};

/// A first-in, first-out pool of views, which disposes of them when the application exits.
template <class T, class TData>
class ObjectPool : public UntypedObjectPool {
public:
    using DataPtr = std::shared_ptr<TData>;
    using CreateFunc = std::function<T*(const DataPtr& data)>;

    ObjectPool(std::string poolName, CreateFunc createFunc)
        : UntypedObjectPool(std::move(poolName)), createFunc_(std::move(createFunc)) {}

    /// A free item or a new one, still under `FreeObjectParent`. Throws a `KDXEngineException` when it can make none.
    T& Get(const DataPtr& data) {
        T* item = dynamic_cast<T*>(TakeOldest());
        if (!item) item = &Create(data);
        IPoolItem<TData>& pooled = *item;
        pooled.SetViewData(data);
        pooled.OnGetFromPoolOrNew(data);
        return *item;
    }

    std::vector<Handle<T>> Get(const std::vector<DataPtr>& data) {
        std::vector<Handle<T>> items;
        items.reserve(data.size());
        for (const DataPtr& entry : data) items.emplace_back(&Get(entry));
        return items;
    }

    /// An item that is free already is logged. After the exit the item is destroyed instead.
    void Put(T* item) {
        if (!item) return;
        Park(*item);
        static_cast<IPoolItem<TData>&>(*item).OnPutToPool();
        Store(*item);
    }

    /// Does nothing once the pool is disposed.
    void Put(const std::vector<Handle<T>>& items) {
        if (IsDisposed()) return;
        for (T* item : items) Put(item);
    }

private:
    T& Create(const DataPtr& data) {
        T* const item = createFunc_ ? createFunc_(data) : nullptr;
        if (!item) throw KDXEngineException("no creator to create object for pool empty.");
        Adopt(*item);
        return *item;
    }

    CreateFunc createFunc_;
};

}  // namespace KDX
