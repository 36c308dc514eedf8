#pragma once

#include <set>

#include "platform/standins/cloud/push_service.h"
#include "platform/standins/fault.h"

namespace platform::standins {

/// Has no server: a message is handed in by raising `messageReceived`. The first request for the token issues it.
class LocalPushService final : public PushService {
public:
    Fault fault = Fault::None;
    std::set<std::string> topics;

    Task<> RequestPermission() override { return WaitForAnswer(fault); }
    Task<> Subscribe(std::string topic) override;
    Task<std::string> GetToken() override;

private:
    std::string token_;
};

}  // namespace platform::standins
