#pragma once

#include <memory>
#include <mutex>

#include "framework/views/logic/logic_of.h"

namespace KDX {

/// A logic with one instance for the app: `SingletonLogic<Shop>`, or `SingletonLogic<ShopData, Shop>` for one that is
/// bound to a data object as a `LogicOf` is.
template <class... Types>
class SingletonLogic;

template <class TLogic>
class SingletonLogic<TLogic> : public Logic {
public:
    static void Describe(TypeBuilder<SingletonLogic>& type) {
        type.template Base<Logic>();
        type.template Mark<DestroyOnAppExitAttribute>();
    }

    /// Made on first use. One that is made by hand takes its place.
    static TLogic& SingletonInstance() {
        Slot& slot = PerRun<Slot>();
        const std::scoped_lock lock(slot.locker);
        return slot.instance ? *slot.instance : *Make<TLogic>();
    }

    /// Throws `std::bad_cast` for an object that is no `TLogic`.
    void OnRegistered() final {
        Slot& slot = PerRun<Slot>();
        const std::scoped_lock lock(slot.locker);
        // Noted first, so that `OnInited` may ask for the instance.
        slot.instance = Share(&dynamic_cast<TLogic&>(*this));
        Logic::OnRegistered();
    }

private:
    struct Slot {
        std::recursive_mutex locker;
        std::shared_ptr<TLogic> instance;
    };
};

template <class TData, class TLogic>
class SingletonLogic<TData, TLogic> : public LogicOf<TData, SingletonLogic<TLogic>> {};

}  // namespace KDX
