#pragma once

#include <memory>

#include "framework/views/data/view_data_base.h"

namespace KDX {

/// The behaviour behind a view or a feature. Make one with `Make`.
class Logic : public SharedObject, public Lookups {
public:
    static void Describe(TypeBuilder<Logic>& type);

    /// Runs `OnDataChanged` on each change of the data, which is a `DataBase` or view data. Null, and data that is
    /// monitored already, are passed over.
    template <class Data>
    void Monitor(const std::shared_ptr<Data>& data) {
        monitors_.Add(data.get());
    }

    void UnMonitor(const std::shared_ptr<IMvcvmObject>& data) { monitors_.Remove(data.get()); }

    /// Only the first call counts.
    void BeforeDestroy() final;
    void OnRegistered() override { OnInited(); }

    bool IsDestroyed = false;

protected:
    Logic() = default;

    /// Inside `Make`, once the logic is registered.
    virtual void OnInited() {}
    virtual void OnDataChanged() {}
    /// Stops monitoring. An override calls this last.
    virtual void OnBeforeDestroy() { monitors_.Clear(); }

private:
    ChangeMonitor monitors_{[this] { OnDataChanged(); }};
};

}  // namespace KDX
