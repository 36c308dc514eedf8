#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "framework/prelude.h"
#include "platform/host/services.h"

namespace KDX::Core {

namespace SingletonExtention {

template <class T>
struct Slot {
    std::recursive_mutex locker;
    std::shared_ptr<T> owner;
    std::atomic<T*> instance = nullptr;
};

/// The run's one `T`, which `make` returns as a `shared_ptr` on first use. Any thread may ask. When `make`
/// throws, the next call tries again; it must not ask for the `T` that it is making.
template <class T, class Factory>
T& GetOrMakeSingleton(Factory make) {
    Slot<T>& slot = PerRun<Slot<T>>();
    if (T* const instance = slot.instance) return *instance;

    const std::scoped_lock lock(slot.locker);
    if (!slot.owner) {
        slot.owner = make();
        slot.instance = slot.owner.get();
    }
    return *slot.owner;
}

}  // namespace SingletonExtention

/// The base of a service that is a plain object. For one that is a component, see scene_singleton.h.
template <class T>
class Singleton {
public:
    static T& Instance() {
        return SingletonExtention::GetOrMakeSingleton<T>([] { return std::make_shared<T>(); });
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace KDX::Core
