#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/objects/shared_object.h"
#include "framework/data/objects/data_markers.h"
#include "platform/base/event.h"
#include "platform/tasks/task.h"

namespace KDX {

/// Something with a period, such as a day, after which its user starts it afresh.
class IReset : public virtual Object {
public:
    /// Whether the period has ended.
    virtual bool IsReset() const = 0;
    /// Begins the next one.
    virtual void Reset() = 0;
};

/// A data class that is filled from a JSON text in the configure folder.
class IJsonConfigure : public virtual Object {
public:
    /// False for a text that it cannot use. An asynchronous load calls this on a worker, before the object is
    /// registered.
    virtual bool InitWithJson(const std::string& jsonName, std::string_view json) = 0;
};

/// A unit of an app's state. Get one with `GetData`, change it, and call `SetDirt`: the next application loop tells its
/// listeners and, for a class with a storage marker (data_markers.h), saves its described members a few frames later.
class DataBase : public SharedObject, public IRunOnDirt, public InitAfterGameResLoaded, public IReset {
public:
    static void Describe(TypeBuilder<DataBase>& type);

    /// The live `T` of that name, or the first one; failing that the stored one, the configured one, the exported one
    /// or a new one. A stored class has one object, whatever the name. Null once the application has exited.
    template <std::derived_from<DataBase> T>
    static std::shared_ptr<T> GetData(const std::string& name = {}) {
        return std::static_pointer_cast<T>(GetDataHandler(ClassOf<T>(), name));
    }

    /// Fills the cache when it is empty.
    template <std::derived_from<DataBase> T>
    static std::shared_ptr<T> GetData(std::shared_ptr<T>& cache, const std::string& name = {}) {
        if (!cache) cache = GetData<T>(name);
        return cache;
    }

    // The steps of `GetData`. Each registers a new object, and gives null for a class that is not of its kind.

    /// A new object when nothing is stored; null when what is stored cannot be read.
    template <std::derived_from<DataBase> T>
    static std::shared_ptr<T> LoadFromPrefs() {
        return std::static_pointer_cast<T>(LoadFromPrefs(ClassOf<T>()));
    }

    /// The name defaults to the class's. Null without such a text; a `KDXException` for one that the class refuses.
    template <std::derived_from<DataBase> T>
    static std::shared_ptr<T> LoadJsonConfigure(const std::string& jsonName = {}) {
        return std::static_pointer_cast<T>(LoadJsonConfigure(ClassOf<T>(), jsonName));
    }

    /// Parses on a worker. A missing text is a `KDXException` too.
    template <std::derived_from<DataBase> T>
    static Task<std::shared_ptr<T>> LoadJsonConfigureAsync(std::string jsonName) {
        co_return std::static_pointer_cast<T>(co_await LoadJsonConfigureAsync(ClassOf<T>(), std::move(jsonName)));
    }

    /// A new object when there is no file; null when it cannot be read.
    template <std::derived_from<DataBase> T>
    static std::shared_ptr<T> LoadFromPlayExportData() {
        return std::static_pointer_cast<T>(LoadFromPlayExportData(ClassOf<T>()));
    }

    virtual void SetDirt();
    /// Raises `OnDataChangedEvent`, then saves.
    void RunOnDirt() override;
    /// Saves three frames from now, once for all the calls until then. Any thread may call this.
    void SaveAsync();

    /// Makes this object dirty whenever the other one has changed.
    void Monitor(const std::shared_ptr<DataBase>& data);
    void UnMonitor(const std::shared_ptr<DataBase>& data);

    template <std::derived_from<DataBase> T>
    void Monitor() {
        if (const auto data = GetData<T>()) Monitor(data);
    }

    template <std::derived_from<DataBase> T>
    void UnMonitor() {
        UnMonitor(GetData<T>());
    }

    /// By the class's reset marker. The first period begins at construction: its start is not stored.
    bool IsReset() const override;
    void Reset() override;

    bool IsInited() const final { return isInited_; }
    void InitAfterResLoaded() final;

    Event<> OnDataChangedEvent;

protected:
    DataBase();

    /// Once the application's resources are loaded. For an object made later, before its stored members are read.
    virtual void OnInit() {}
    virtual void OnReset() {}
    virtual void OnBeforeDestroy() {}

    /// Renames the object in the registry, or chooses the name under which it will be registered.
    void ReName(std::string name);

private:
    /// What the loaders need to know of a data class.
    struct Class {
        const Type& type;
        bool isJsonConfigure;
        std::shared_ptr<DataBase> (*construct)();

        std::shared_ptr<DataBase> MakeRegistered() const;
        std::shared_ptr<DataBase> Deserialize(std::string_view json, std::string_view source) const;
    };

    struct Followed {
        Handle<DataBase> data;
        Subscription changes;
    };

    template <class T>
    static Class ClassOf() {
        return {TypeOf<T>(), std::derived_from<T, IJsonConfigure>,
                []() -> std::shared_ptr<DataBase> { return std::make_shared<T>(); }};
    }

    static std::shared_ptr<DataBase> GetDataHandler(const Class& dataClass, const std::string& name);
    static std::shared_ptr<DataBase> LoadFromPrefs(const Class& dataClass);
    static std::shared_ptr<DataBase> LoadJsonConfigure(const Class& dataClass, const std::string& jsonName);
    static Task<std::shared_ptr<DataBase>> LoadJsonConfigureAsync(Class dataClass, std::string jsonName);
    static std::shared_ptr<DataBase> LoadFromPlayExportData(const Class& dataClass);

    void ProcessDirt() final;
    void BeforeDestroy() final { OnBeforeDestroy(); }
    void SaveIfNeeded();

    bool isInited_ = false;
    std::recursive_mutex needSaveLocker_;
    bool needSaveFlag_ = false;
    std::vector<Followed> monitored_;
    std::int64_t resetTicks_;
};

}  // namespace KDX
