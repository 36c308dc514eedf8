#pragma once

#include <string>
#include <string_view>

#include "platform/base/event.h"
#include "platform/standins/service.h"

namespace platform::standins {

/// A service that fetches its settings unasked. An absent setting is 0, false or empty.
class RemoteSettings {
public:
    static RemoteSettings& StandIn();
    virtual ~RemoteSettings() = default;

    virtual int Count() const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;

    /// Raised on the main thread.
    Event<> updated;
};

}  // namespace platform::standins
