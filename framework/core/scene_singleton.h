#pragma once

#include <atomic>
#include <mutex>

#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/component.h"

namespace KDX::detail {

/// What `::Singleton<T>` remembers about one type.
class SceneSingletonSlot {
public:
    platform::Component* FindOrCreate(const platform::Type& type);
    void NoteDestroyed() { applicationIsQuitting_ = true; }

private:
    std::recursive_mutex lock_;  // Recursive: the creation hook of a new instance may ask for it.
    platform::Handle<platform::Component> instance_;
    std::atomic<bool> applicationIsQuitting_ = false;
};

}  // namespace KDX::detail

/// The base of a manager that lives in the scene: `class SoundManager : public Singleton<SoundManager>`.
/// Its `Describe` names `Component` as the base. Ask from the main thread, where the scene lives; a lock per
/// type still keeps two callers from making two.
template <class T>
class Singleton : public platform::Component {
public:
    /// The scene's one `T`. When there is none it is created, on a node of its own, before this returns.
    /// Null for the rest of the run once any `T` has been destroyed, so test it in destroy hooks.
    static platform::Handle<T> Instance() {
        return static_cast<T*>(platform::PerRun<Slot>().FindOrCreate(platform::TypeOf<T>()));
    }

protected:
    /// An override calls this first.
    void OnDestroy() override { platform::PerRun<Slot>().NoteDestroyed(); }

private:
    struct Slot : KDX::detail::SceneSingletonSlot {};
};
