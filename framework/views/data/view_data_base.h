#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/views/binding/binding_markers.h"
#include "framework/views/data/change_monitor.h"
#include "framework/views/data/lookups.h"

namespace KDX {

class DataBase;
class IViewDataList;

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
    void MonitorViewData(const std::shared_ptr<ViewDataBase>& data);
    void UnMonitorViewData(const std::shared_ptr<ViewDataBase>& data) { monitored_.Remove(data.get()); }

    /// The same for the first live `T`, if there is one.
    template <class T>
    void MonitorViewData() {
        if (const auto data = GetViewData<T>()) MonitorViewData(data);
    }

    template <class T>
    void UnMonitorViewData() {
        UnMonitorViewData(GetViewData<T>());
    }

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
    /// Stops monitoring, and expires the lists in described members. An override calls this.
    virtual void OnBeforeDestroy();

private:
    bool isInited_ = false;
    ChangeMonitor monitored_{[this] { RunOnDataDirt(); }};
    std::multimap<std::uint64_t, Subscription> viewHandlers_;  // By the view's instance id.
};

}  // namespace KDX
