#include "framework/core/objects/mvcvm_object_manager.h"

#include <algorithm>
#include <iterator>

#include "framework/core/log/log.h"
#include "framework/core/view/view_interface.h"
#include "framework/views/application.h"
#include "platform/base/console.h"

namespace KDX {

MvcvmObjectManager::MvcvmObjectManager() {
    Application::Instance().OnLoopEvent.Add(*this, &MvcvmObjectManager::OnLoop);
    Application::Instance().OnExitEvent.Add(*this, &MvcvmObjectManager::OnExit);
}

void MvcvmObjectManager::Add(IMvcvmObject& data) {
    const std::scoped_lock lock(locker_);
    DropExpiredHolder(data.MvcvmObjectName());
    AssertFree(data.MvcvmObjectName(), data);
    Insert(data);
}

void MvcvmObjectManager::ReName(IMvcvmObject& data, std::string newName) {
    const std::scoped_lock lock(locker_);
    if (Holds(data, newName)) return;
    DropExpiredHolder(newName);
    AssertFree(newName, data);

    // Kept until the new entry stands: it may be the object's only owner.
    const Entries former = Holds(data, data.MvcvmObjectName()) ? Extract(data.MvcvmObjectName()) : Entries();
    data.SetMvcvmObjectName(std::move(newName));
    Insert(data);
}

int MvcvmObjectManager::Count() const {
    const std::scoped_lock lock(locker_);
    return static_cast<int>(cachedObjects_.size());
}

void MvcvmObjectManager::Clear() {
    const std::scoped_lock lock(locker_);
    byName_.clear();
    std::exchange(cachedObjects_, {});
}

void MvcvmObjectManager::StartRecord() {
    const std::scoped_lock lock(locker_);
    recodeMemory_.clear();
    for (const Entry& entry : cachedObjects_) recodeMemory_.insert(entry.id);
}

int MvcvmObjectManager::MemoryObjectCount() const {
    const std::scoped_lock lock(locker_);
    return static_cast<int>(recodeMemory_.size());
}

std::vector<Handle<IMvcvmObject>> MvcvmObjectManager::GetLeakMemory() {
    RemoveExpired();
    const std::scoped_lock lock(locker_);
    std::vector<Handle<IMvcvmObject>> leaks;
    for (const Entry& entry : cachedObjects_) {
        if (!recodeMemory_.contains(entry.id)) leaks.push_back(entry.object);
    }
    return leaks;
}

void MvcvmObjectManager::OnLoop() {
    RemoveExpired();

    // Each hook is guarded, so that an object that keeps failing does not starve those after it.
    const std::vector<Entry> live = LiveEntries();
    for (const Entry& entry : live) {
        auto* const late = dynamic_cast<InitAfterGameResLoaded*>(entry.object.Get());
        if (preloadIsComplete_ && late && !late->IsInited()) console::RunGuarded([&] { late->InitAfterResLoaded(); });
    }
    for (const Entry& entry : live) {
        auto* const deferred = dynamic_cast<IRunOnDirt*>(entry.object.Get());
        if (deferred && deferred->IsDirt()) console::RunGuarded([&] { deferred->ProcessDirt(); });
    }
    RemoveExpired();
}

void MvcvmObjectManager::OnExit() {
    for (const Entry& entry : LiveEntries()) {
        if (entry.object && entry.object->GetType().Has<DestroyOnAppExitAttribute>()) {
            MvcmvObjectExtentions::SetExpired(*entry.object, true);
        }
    }
    RemoveExpired();
    Application::Instance().OnLoopEvent.Remove(*this);
    Application::Instance().OnExitEvent.Remove(*this);
}

void MvcvmObjectManager::RemoveExpired() {
    Entries expired;
    {
        const std::scoped_lock lock(locker_);
        for (auto next = cachedObjects_.begin(); next != cachedObjects_.end();) {
            if (const Entry& entry = *next++; entry.IsExpired()) expired.splice(expired.end(), Extract(entry.name));
        }
    }
    for (const Entry& entry : expired) entry.RunDestroyHook();
}

void MvcvmObjectManager::Entry::RunDestroyHook() const {
    if (object && !dynamic_cast<IView*>(object.Get())) console::RunGuarded([this] { object->BeforeDestroy(); });
}

bool MvcvmObjectManager::Holds(const IMvcvmObject& data, std::string_view name) const {
    const auto holder = byName_.find(name);
    return holder != byName_.end() && holder->second->id == data.InstanceId();
}

void MvcvmObjectManager::DropExpiredHolder(std::string_view name) {
    const auto holder = byName_.find(name);
    if (holder != byName_.end() && holder->second->IsExpired()) Extract(name).front().RunDestroyHook();
}

void MvcvmObjectManager::AssertFree(std::string_view name, const IMvcvmObject& data) const {
    Log::Assert(!name.empty(), "object name is null:{0}", name);
    Log::Assert(!byName_.contains(name), "Duplicate data objects:{0}(type:{1})", name, data.GetType().ShortName());
}

void MvcvmObjectManager::Insert(IMvcvmObject& data) {
    cachedObjects_.push_back(
        {data.MvcvmObjectName(), data.InstanceId(), &data, Share(dynamic_cast<SharedObject*>(&data))});
    byName_.emplace(cachedObjects_.back().name, std::prev(cachedObjects_.end()));
}

MvcvmObjectManager::Entries MvcvmObjectManager::Extract(std::string_view name) {
    Entries extracted;
    extracted.splice(extracted.end(), cachedObjects_, byName_.extract(name).mapped());
    return extracted;
}

IMvcvmObject* MvcvmObjectManager::Get(const Type& type, std::string_view name) const {
    const std::scoped_lock lock(locker_);
    const auto fits = [&](const Entry& entry) { return !entry.IsExpired() && type.IsInstance(*entry.object); };
    if (name.empty()) {
        const auto first = std::ranges::find_if(cachedObjects_, fits);
        return first == cachedObjects_.end() ? nullptr : first->object.Get();
    }
    const auto holder = byName_.find(name);
    return holder != byName_.end() && fits(*holder->second) ? holder->second->object.Get() : nullptr;
}

std::vector<MvcvmObjectManager::Entry> MvcvmObjectManager::LiveEntries() const {
    const std::scoped_lock lock(locker_);
    std::vector<Entry> live;
    std::ranges::remove_copy_if(cachedObjects_, std::back_inserter(live), &Entry::IsExpired);
    return live;
}

}  // namespace KDX
