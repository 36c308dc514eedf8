#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/objects/shared_object.h"
#include "framework/core/singleton.h"
#include "platform/base/handle.h"

namespace KDX {

/// The registry of named objects, in the order of their registration.
///
/// Each application loop it drops the expired ones, initialises those that waited for the resources and runs
/// the dirty ones. An app without that loop never purges, so all that stays of a destroyed view is its name.
class MvcvmObjectManager : public Core::Singleton<MvcvmObjectManager>, public virtual Object {
public:
    MvcvmObjectManager();

    /// Throws a `KDXException` for an empty name or one that a live object holds. An expired holder is dropped.
    void Add(IMvcvmObject& data);
    /// Refuses what `Add` refuses, and then changes nothing.
    void ReName(IMvcvmObject& data, std::string newName);

    /// The live `T` of that name or, without a name, the first live `T`; null when there is none.
    /// A `SharedObject` comes as a `shared_ptr`, anything else as a `Handle`.
    template <class T>
    auto Get(std::string_view name = {}) const {
        T* const found = dynamic_cast<T*>(Get(TypeOf<T>(), name));
        if constexpr (std::derived_from<T, SharedObject>) {
            return Share(found);
        } else {
            return Handle<T>(found);
        }
    }

    IMvcvmObject* Get(const Type& type, std::string_view name) const;

    /// Includes the expired objects that no purge has dropped yet.
    int Count() const;
    /// Runs no hooks.
    void Clear();

    bool PreloadIsComplete() const { return preloadIsComplete_; }
    void SetPreloadComplete() { preloadIsComplete_ = true; }

    /// Takes the snapshot that `GetLeakMemory` compares with.
    void StartRecord();
    int MemoryObjectCount() const;
    /// Purges, then lists what was registered since the snapshot and is still there.
    std::vector<Handle<IMvcvmObject>> GetLeakMemory();

private:
    struct Entry {
        std::string name;
        std::uint64_t id = 0;
        Handle<IMvcvmObject> object;
        std::shared_ptr<SharedObject> owner;  // Null for a view, which its node owns.

        bool IsExpired() const { return MvcmvObjectExtentions::IsExpired(object); }
        void RunDestroyHook() const;
    };
    using Entries = std::list<Entry>;

    void OnLoop();
    void OnExit();
    void RemoveExpired();

    std::vector<Entry> LiveEntries() const;

    // These expect the lock to be held.
    bool Holds(const IMvcvmObject& data, std::string_view name) const;
    void DropExpiredHolder(std::string_view name);
    void AssertFree(std::string_view name, const IMvcvmObject& data) const;
    void Insert(IMvcvmObject& data);
    Entries Extract(std::string_view name);

    mutable std::recursive_mutex locker_;
    Entries cachedObjects_;
    std::unordered_map<std::string_view, Entries::iterator> byName_;  // The keys point into the entries.
    std::set<std::uint64_t> recodeMemory_;
    std::atomic<bool> preloadIsComplete_ = false;
};

}  // namespace KDX
