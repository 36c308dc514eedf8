/*
 * Keeps topics and the push token in memory, with no server behind them.
 */
#include "platform/standins/cloud/local_push_service.h"

#include "platform/host/device.h"
#include "platform/text/digest.h"

namespace platform::standins {

PushService& PushService::StandIn() {
    return PerRun<LocalPushService>();
}

Task<> LocalPushService::Subscribe(std::string topic) {
    co_await WaitForAnswer(fault);
    if (fault == Fault::None) topics.insert(std::move(topic));
}

Task<std::string> LocalPushService::GetToken() {
    co_await WaitForAnswer(fault);
    // Tested after the wait, so that overlapping requests issue the token once. It derives from
    // the device's id, so the same id gives the same token.
    if (fault == Fault::None && token_.empty()) {
        token_ = Sha1Hex("push:" + Device().uniqueId);
        tokenReceived.Raise(token_);
    }
    co_return token_;
}

}  // namespace platform::standins
