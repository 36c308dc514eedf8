#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "framework/prelude.h"
#include "platform/base/event.h"

namespace KDX {

/// Follows the change events of any number of data objects, each at most once. It owns none of them.
class ChangeMonitor {
public:
    explicit ChangeMonitor(std::function<void()> onChanged) : onChanged_(std::move(onChanged)) {}

    /// False for null, and for data that is followed already.
    template <class Data>
    bool Add(Data* data) {
        if (!data || followed_.contains(data->InstanceId())) return false;
        followed_[data->InstanceId()] = data->OnDataChangedEvent.Subscribe(onChanged_);
        return true;
    }

    void Remove(const Object* data) {
        if (data) followed_.erase(data->InstanceId());
    }

    void Clear() { followed_.clear(); }

private:
    std::function<void()> onChanged_;
    std::map<std::uint64_t, Subscription> followed_;
};

}  // namespace KDX
