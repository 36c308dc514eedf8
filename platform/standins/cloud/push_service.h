#pragma once

#include <map>
#include <string>

#include "platform/base/event.h"
#include "platform/standins/service.h"
#include "platform/tasks/task.h"

namespace platform::standins {

using PushData = std::map<std::string, std::string>;

struct PushMessage {
    std::string from;
    PushData data;
};

/// Its tasks end, and its events are raised, on the main thread.
class PushService {
public:
    static PushService& StandIn();
    virtual ~PushService() = default;

    virtual Task<> RequestPermission() = 0;
    virtual Task<> Subscribe(std::string topic) = 0;
    /// Empty when there is none to be had.
    virtual Task<std::string> GetToken() = 0;

    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;
};

}  // namespace platform::standins
