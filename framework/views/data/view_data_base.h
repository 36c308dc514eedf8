#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

#include "framework/views/binding/binding_markers.h"
#include "framework/views/data/change_monitor.h"
#include "framework/views/data/lookups.h"

namespace KDX {

class IViewDataList;

template <class T>
class ViewDataList;

/// What one view shows. Each public member of its description goes into the node of the same name, and each
/// described event reaches the view's method "<event>_Handler". Make one with `Make`.
class ViewDataBase : public SharedObject, public IRunOnDirt, public InitAfterGameResLoaded, public Lookups {
public:
    static void Describe(TypeBuilder<ViewDataBase>& type);

    /// Marks a change. The listeners hear of it in the next application loop, once for any number of marks.
    virtual void SetDirt();
    /// Tells the listeners now.
    virtual void RunOnDataDirt();

    /// Takes each change of the data for one of its own, at once. Null, or data that is monitored already, is logged.
    void Monitor(const std::shared_ptr<DataBase>& data);
    void UnMonitor(const std::shared_ptr<DataBase>& data) { monitored_.Remove(data.get()); }
    void MonitorViewData(const std::shared_ptr<ViewDataBase>& data);
    void UnMonitorViewData(const std::shared_ptr<ViewDataBase>& data) { monitored_.Remove(data.get()); }

    /// The same for the first live `T`, if there is one.
    template <class T>
    void Monitor() {
        if (const auto data = GetData<T>()) Monitor(data);
    }

    template <class T>
    void UnMonitor() {
        UnMonitor(GetData<T>());
    }

    template <class T>
    void MonitorViewData() {
        if (const auto data = GetViewData<T>()) MonitorViewData(data);
    }

    template <class T>
    void UnMonitorViewData() {
        UnMonitorViewData(GetViewData<T>());
    }

    // These two are defined in json_configure_view_data.h.

    /// A `TItem` for each row of the table `TConf`; none when there is no such table. When an item refuses its row,
    /// that is logged and the list comes back expired.
    template <class TItem, class TConf>
    static std::shared_ptr<ViewDataList<TItem>> Convert(const std::string& jsonName);

    /// The same, built once for each class of item and name, and owned by this object. Null once it is destroyed.
    template <class TItem, class TConf>
    std::shared_ptr<ViewDataList<TItem>> GetOrAddWithCache(const std::string& jsonName);

    /// For the binding: keeps a view's handler attached to one of this object's events, until it is dropped.
    void KeepHandler(const Object& view, Subscription handler);
    void DropHandlers(const Object& view) { viewHandlers_.erase(view.InstanceId()); }

    void RunOnDirt() final;
    bool IsInited() const final { return isInited_; }
    void InitAfterResLoaded() final;
    void BeforeDestroy() final { OnBeforeDestroy(); }

    Event<> OnDataChangedEvent;

protected:
    ViewDataBase() = default;

    /// Once the app's resources are loaded: inside `Make` when they are already.
    virtual void OnInit() {}
    /// After the listeners have heard of a change.
    virtual void ApplyDataHandler() {}
    /// Stops monitoring, and expires the cached lists and those in described members. An override calls this.
    virtual void OnBeforeDestroy();

private:
    /// By the items' class and the table's name.
    using ListCache = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<IViewDataList>>;

    std::optional<ListCache> jsonArrayListCache_{std::in_place};
    bool isInited_ = false;
    ChangeMonitor monitored_{[this] { RunOnDataDirt(); }};
    std::multimap<std::uint64_t, Subscription> viewHandlers_;  // By the view's instance id.
};

}  // namespace KDX
