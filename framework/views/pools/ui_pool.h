#pragma once

#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "framework/data/preload/pre_load_step.h"
#include "framework/views/pools/object_pool.h"
#include "platform/reflection/reflect.h"

namespace KDX {

/// What a `UIPool` is whatever its items' class.
class UntypedUIPool : public PreLoadStep {
public:
    virtual std::string PoolName() const;

    /// The pool as one of a window's preload steps, which fills it.
    std::shared_ptr<IPreLoad> AsStep() { return shared_from_this(); }

protected:
    /// A filled pool does not mark itself complete: its progress tells the end of its work.
    UntypedUIPool() : PreLoadStep({}, Completion::Unmarked) {}

    /// The items' template; see `ViewUtils::LoadView`.
    virtual std::string UIViewPath() const = 0;
    /// How many items the preload step makes, and how many of them in a frame.
    virtual int PreInitPoolItemCount() const { return 1; }
    virtual int LoadCountOnEveryFrame() const { return 1; }

    /// An inactive copy of the master, which is loaded on first use and kept under `holder`.
    Node& CloneOrigin(const Type& viewType, Node* holder);

private:
    Task<> Run(const StepProgress& progress) final;
    virtual void AddFreeItem() = 0;

    Handle<IView> origin_;
};

/// The app's one pool of a view template: `class CoinPool : public UIPool<CoinPool, CoinView, CoinData>`.
template <class TPool, class TView, class TViewData>
class UIPool : public UntypedUIPool, public Core::Singleton<TPool> {
public:
    ObjectPool<TView, TViewData>& Pool() { return pool_; }
    int FreeObjectCount() const { return pool_.FreeCount(); }

    void UnLoad() override { pool_.Clear(); }

private:
    TView* Create() { return CloneOrigin(TypeOf<TView>(), pool_.FreeObjectParent()).template GetComponent<TView>(); }
    void AddFreeItem() final { pool_.Put(Create()); }

    ObjectPool<TView, TViewData> pool_{TypeOf<TPool>().FullName(), [this](const auto& /*data*/) { return Create(); }};
};

}  // namespace KDX
